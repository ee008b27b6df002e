"""Messages, alarm hits and stays added as a running installation would add
them, and sent to the clients that they concern."""

import asyncio
import json
import os
import unittest
from types import SimpleNamespace

from hovrel_dev import history
from hovrel_dev.control_channel import ControlChannel
from hovrel_dev.installation import Installation

DEMO_INSTALLATION = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "demo_installation.json")
OWNER_GATEWAY = "00:12:4B:00:0A:1B:2C:01"
OVANE_GATEWAY = "00:12:4B:00:0A:1B:2C:02"


class FakeSession:
    def __init__(self, user):
        self.user = user
        self.sent = []

    def send(self, message):
        self.sent.append(message)


class HistoryTest(unittest.TestCase):
    def setUp(self):
        self.installation = Installation.load(DEMO_INSTALLATION)

    def test_a_message_joins_the_accounts_list_unread_and_an_unknown_account_is_refused(self):
        before = self.installation.record("owner_notifications")
        message, index = history.add_message(self.installation, "owner", "login", {}, 1766000000)
        self.assertEqual(index["logs"], before["logs"] + [message["id"]])
        self.assertEqual(index["unread"], before["unread"] + 1)
        self.assertEqual(index["version"], before["version"] + 1)
        self.assertEqual((message["accountId"], message["type"], message["time"]), ("owner", "login", 1766000000))
        with self.assertRaises(history.HistoryError):
            history.add_message(self.installation, "nobody", "login", {}, 0)

    def test_a_hit_joins_its_alarm_and_names_the_alarms_gateway(self):
        alarm_id = OWNER_GATEWAY + "_alarm_1"
        before = self.installation.record(alarm_id)["alarms"]
        (hit, alarm), gateway = history.add_alarm_hit(self.installation, alarm_id, "node", 5)
        self.assertEqual(alarm["alarms"], before + [hit["id"]])
        self.assertEqual(gateway, OWNER_GATEWAY)
        with self.assertRaises(history.HistoryError):
            history.add_alarm_hit(self.installation, "no_alarm", "node", 5)

    def test_stays_make_their_index_when_there_is_none_and_keep_the_newest_hundred(self):
        gateway = "00:12:4B:00:0A:1B:2C:03"
        first, index = history.add_stay(self.installation, gateway, "node", 60, 1)
        self.assertEqual(index["list"], [first["id"]])
        for time in range(2, 120):
            last, index = history.add_stay(self.installation, gateway, "node", 60, time)
        self.assertEqual(len(index["list"]), history.MAX_STAYS)
        self.assertEqual(index["list"][-1], last["id"])

    def test_the_control_channel_pushes_the_records_to_the_clients_they_concern_only(self):
        owner = FakeSession(self.installation.account("owner"))
        guest = FakeSession(self.installation.account("guest"))  # the owner's gateway, another account
        ovane = FakeSession(self.installation.account("ovane"))
        state = SimpleNamespace(installation=self.installation, sessions={owner, guest, ovane})
        channel = ControlChannel(state, lambda text: None)

        def run(command):
            return asyncio.run(channel.run(json.dumps(command).encode("utf-8")))

        self.assertEqual(run({"command": "message", "account": "owner", "type": "login"})["sent"], 1)
        self.assertEqual(run({"command": "stay", "gateway": OWNER_GATEWAY, "nodeId": "n", "delay": 60})["sent"], 2)
        self.assertEqual((len(owner.sent), len(guest.sent), len(ovane.sent)), (2, 1, 0))
        self.assertEqual(owner.sent[0]["opcode"], "async")
        self.assertEqual([record["accessorType"] for record in owner.sent[0]["data"]["objects"]], [140, 134])
        refused = run({"command": "stay", "gateway": OVANE_GATEWAY, "nodeId": "n", "delay": -1})
        self.assertFalse(refused["ok"])
        self.assertFalse(run({"command": "alarm_hit", "alarmId": "none", "nodeId": "n"})["ok"])


if __name__ == "__main__":
    unittest.main()
