"""The named time zones that a gateway may be set to: the client's built-in
zone table, zone name to whole-hour offset, read once from the repository."""

import json
import os

TABLE_PATH = os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "app", "data", "configuration", "timezone.json"
)

_zones = None


def zones():
    global _zones
    if _zones is None:
        with open(TABLE_PATH, encoding="utf-8") as table:
            _zones = json.load(table)
    return _zones
