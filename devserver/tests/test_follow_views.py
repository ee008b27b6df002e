"""A follower sees the follow password it gave, and whether it still is the
followed account's own; nobody else sees a password."""

import os
import unittest
from types import SimpleNamespace

from hovrel_dev.follow_views import follower_view
from hovrel_dev.installation import Installation

DEMO_INSTALLATION = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "demo_installation.json")
OVANE_SETTINGS = "owner_00:12:4B:00:0A:1B:2C:02_notification_settings"
AWAY_SETTINGS = "owner_00:12:4B:00:0A:1B:2C:03_notification_settings"


class FollowerViewTest(unittest.TestCase):
    def setUp(self):
        self.installation = Installation.load(DEMO_INSTALLATION)

    def view(self, viewer, record_id):
        session = SimpleNamespace(installation=self.installation, user=self.installation.account(viewer))
        return follower_view(session, self.installation.record(record_id))

    def test_the_follower_sees_its_follow_password_and_a_matching_one_only_while_it_is_right(self):
        self.assertEqual(self.view("owner", OVANE_SETTINGS)["password"], "ovane123")
        self.assertEqual(self.view("owner", "ovane")["password"], "ovane123")
        self.assertEqual(self.view("owner", AWAY_SETTINGS)["password"], "away-old1")
        self.assertEqual(self.view("owner", "away")["password"], "", "the follow password is no longer away's")

    def test_no_other_viewer_and_no_stored_copy_carries_a_password(self):
        for viewer, record_id in (("ovane", "ovane"), ("ovane", OVANE_SETTINGS), ("guest", "ovane"), ("owner", "owner")):
            with self.subTest(viewer=viewer, record=record_id):
                self.assertNotIn("password", self.view(viewer, record_id))
        for record_id in (OVANE_SETTINGS, "ovane"):
            self.assertNotIn("followPassword", self.installation.record(record_id))


if __name__ == "__main__":
    unittest.main()
