"""Switching relays, as the gateway reports it back: a new version with the
new state, who switched it and when."""

from ..installation import ACCESSOR_TYPE_RELAY
from .common import SOURCE_NET, now


def switch_relays(session, targets):
    """Sets each relay of {relay id: value} that exists; gives the changed
    records. A relay already in that state gets a new action time all the same."""
    installation = session.installation
    changed = []
    for relay_id, value in targets.items():
        if installation.find(relay_id, ACCESSOR_TYPE_RELAY) is None:
            continue
        changed.append(
            installation.change(
                relay_id, value=value, actionSource=SOURCE_NET, actionTime=now(), actionSender=session.register_id
            )
        )
    return changed
