"""The switch-key requests change the demo installation's records: a key
group setting (on one key, or cloned to the same key of every switch) and a
relay association (set, or cleared by null)."""

import os
import unittest
from types import SimpleNamespace

from hovrel_dev.handlers.control import associate_configure, group_configure
from hovrel_dev.installation import Installation

DEMO_INSTALLATION = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "demo_installation.json")
NODE = "00:12:4B:00:1A:00:00:"
LIVING_AREA_KEY = NODE + "01_0"  # slot 0 of the living room switch
HALL_AREA_KEY = NODE + "05_0"  # slot 0 of the IR switch
DINING_KEYS = [NODE + "07_%d" % slot for slot in range(4)]
CEILING = NODE + "01_4"
WALL_LAMP = NODE + "01_5"


class SwitchKeysTest(unittest.TestCase):
    def setUp(self):
        self.installation = Installation.load(DEMO_INSTALLATION)
        self.session = SimpleNamespace(installation=self.installation, user=self.installation.account("owner"))

    def slaves(self, key_id):
        return self.installation.record(key_id)["slaves"]

    def changed_ids(self, answer):
        return [record["id"] for record in answer["data"]["objects"] if record.get("accessorType") in (1, 2, 3)]

    def test_a_key_setting_changes_that_key_and_a_clone_the_same_key_of_every_switch(self):
        untouched = self.slaves(HALL_AREA_KEY)
        answer = group_configure(self.session, {"seq": 1, "id": LIVING_AREA_KEY, "slaves": {CEILING: 0}, "clone": False})
        self.assertEqual(self.changed_ids(answer), [LIVING_AREA_KEY])
        self.assertEqual(self.slaves(LIVING_AREA_KEY), {CEILING: 0})
        self.assertEqual(self.slaves(HALL_AREA_KEY), untouched)

        answer = group_configure(self.session, {"seq": 2, "id": LIVING_AREA_KEY, "slaves": {WALL_LAMP: 1}, "clone": True})
        self.assertEqual(self.changed_ids(answer), [LIVING_AREA_KEY, HALL_AREA_KEY, DINING_KEYS[0]])
        for key_id in (LIVING_AREA_KEY, HALL_AREA_KEY, DINING_KEYS[0]):
            self.assertEqual(self.slaves(key_id), {WALL_LAMP: 1}, key_id)
        self.assertNotEqual(self.slaves(DINING_KEYS[1]), {WALL_LAMP: 1}, "keys of other slots keep theirs")

    def test_an_association_is_set_by_a_relay_and_cleared_by_null(self):
        for slave_id, stored in ((WALL_LAMP, WALL_LAMP), (None, "unknown"), (WALL_LAMP, WALL_LAMP), ("", "unknown")):
            with self.subTest(slave=slave_id):
                answer = associate_configure(self.session, {"seq": 1, "masterId": CEILING, "slaveId": slave_id})
                self.assertIn(CEILING, self.changed_ids(answer))
                self.assertEqual(self.installation.record(CEILING)["associateDevice"], stored)


if __name__ == "__main__":
    unittest.main()
