"""Schedules are kept as records of their relay or scene, one per entry, and
the auto turn-on settings of a relay of an IR switch are stored on it."""

import os
import unittest
from types import SimpleNamespace

from hovrel_dev.handlers import api_schedules
from hovrel_dev.handlers.common import Refusal
from hovrel_dev.installation import Installation

DEMO_INSTALLATION = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "demo_installation.json")
WALL_LAMP = "00:12:4B:00:1A:00:00:01_5"
HALL_LIGHT = "00:12:4B:00:1A:00:00:05_4"
SCENE = "mobile_scene_evening"


class SchedulesTest(unittest.TestCase):
    def setUp(self):
        self.installation = Installation.load(DEMO_INSTALLATION)
        self.session = SimpleNamespace(installation=self.installation, user=self.installation.account("owner"))

    def send(self, handler, **parameters):
        answer = handler(self.session, dict(parameters, seq=1))
        return {record["id"]: record for record in answer["data"]["objects"]}

    def schedule(self, owner, **parameters):
        request = {"enable": True, "valid": True, "time": 1709597100, "loop": 24, "id": owner, "value": 1}
        request.update(parameters)
        return self.send(api_schedules.set_schedule, **request)

    def test_each_entry_is_one_record_listed_by_its_owner_and_a_second_request_changes_it(self):
        self.schedule(WALL_LAMP, value=1)
        changed = self.schedule(WALL_LAMP, value=0, valid=False, enable=False, time=1709600700)
        lamp = changed[WALL_LAMP]
        self.assertEqual(lamp["schedules"], [WALL_LAMP + "_schedule_1", WALL_LAMP + "_schedule_0"])
        self.assertFalse(lamp["isScheduleValid"])
        off = changed[WALL_LAMP + "_schedule_0"]
        self.assertEqual((off["time"], off["valid"], off["value"], off["loop"]), (1709600700, False, 0, 24))
        again = self.schedule(WALL_LAMP, value=0, time=1709604300)
        self.assertEqual(again[WALL_LAMP]["schedules"], lamp["schedules"])
        self.assertEqual(again[WALL_LAMP + "_schedule_0"]["time"], 1709604300)
        self.assertGreater(again[WALL_LAMP + "_schedule_0"]["version"], off["version"])

    def test_a_scene_runs_by_its_schedule_and_takes_no_off_entry(self):
        changed = self.schedule(SCENE)
        self.assertEqual(changed[SCENE]["schedules"], [SCENE + "_schedule_1"])
        self.assertTrue(changed[SCENE]["isScheduleValid"])
        with self.assertRaises(Refusal):
            self.schedule(SCENE, value=0)

    def test_times_beyond_the_signed_32_bit_field_and_unknown_owners_are_refused(self):
        for parameters in ({"time": 2**31}, {"time": -(2**31) - 1}, {"id": "nothing"}, {"loop": -1}, {"valid": 1}):
            with self.subTest(parameters=parameters), self.assertRaises(Refusal):
                self.schedule(WALL_LAMP, **parameters)

    def auto_turn_on(self, relay, **parameters):
        request = {"relayId": relay, "triggerMode": 1, "fromHour": 22, "fromMin": 0, "toHour": 6, "toMin": 30,
                   "illumination": 0, "turnOffInterval": 10}
        request.update(parameters)
        return self.send(api_schedules.set_auto_turn_on, **request)

    def test_the_auto_turn_on_of_an_ir_switchs_relay_is_stored_on_it(self):
        light = self.auto_turn_on(HALL_LIGHT)[HALL_LIGHT]
        self.assertEqual(light["ATOTriggerMode"], 1)
        self.assertEqual(light["ATOFrom"], {"hour": 22, "min": 0})
        self.assertEqual(light["ATOTo"], {"hour": 6, "min": 30})
        self.assertEqual(light["ATOTurnOffInterval"], 10)

    def test_other_relays_and_unusable_settings_are_refused(self):
        for relay, parameters in ((WALL_LAMP, {}), (HALL_LIGHT, {"triggerMode": 3}), (HALL_LIGHT, {"fromHour": 24}),
                                  (HALL_LIGHT, {"toMin": 60}), (HALL_LIGHT, {"turnOffInterval": -1})):
            with self.subTest(relay=relay, parameters=parameters), self.assertRaises(Refusal):
                self.auto_turn_on(relay, **parameters)


if __name__ == "__main__":
    unittest.main()
