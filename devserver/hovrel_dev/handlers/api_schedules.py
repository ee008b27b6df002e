"""Requests of the module "api" on schedules and the auto turn-on of relays."""

from ..installation import ACCESSOR_TYPE_MOBILE_SCENE, ACCESSOR_TYPE_NODE, ACCESSOR_TYPE_RELAY, ACCESSOR_TYPE_SCHEDULE
from .common import bad_request, existing, flag, gateway_id, integer, log_action, ok, text

# The seconds a schedule's time field holds (signed 32-bit).
EARLIEST_TIME = -(2**31)
LATEST_TIME = 2**31 - 1
MAX_LOOP_HOURS = 2**31 - 1
NODE_DEFINE_IRSWITCH = 4
ATO_TRIGGER_MODES = (0, 1, 2)


def _schedule_id(owner_id, value):
    """One schedule record per owner and value: the on (1) and the off (0) entry."""
    return "%s_schedule_%d" % (owner_id, value)


def set_schedule(session, request):
    installation = session.installation
    owner = existing(session, text(request, "id", allow_empty=False), ACCESSOR_TYPE_RELAY, ACCESSOR_TYPE_MOBILE_SCENE)
    value = integer(request, "value", 0, 1)
    if owner["accessorType"] == ACCESSOR_TYPE_MOBILE_SCENE and value != 1:
        raise bad_request("a scene's schedule runs it: value must be 1")
    entry = {
        "time": integer(request, "time", EARLIEST_TIME, LATEST_TIME),
        "loop": integer(request, "loop", 0, MAX_LOOP_HOURS),
        "valid": flag(request, "valid"),
        "value": value,
        "operateId": owner["id"],
    }
    enable = flag(request, "enable")
    schedule_id = _schedule_id(owner["id"], value)
    if installation.find(schedule_id, ACCESSOR_TYPE_SCHEDULE) is None:
        entry.update({"accessorType": ACCESSOR_TYPE_SCHEDULE, "id": schedule_id, "gatewayMacAddr": gateway_id(session)})
        schedule = installation.create(entry)
    else:
        schedule = installation.change(schedule_id, **entry)
    schedules = list(owner.get("schedules", []))
    if schedule_id not in schedules:
        schedules.append(schedule_id)
    changed_owner = installation.change(owner["id"], schedules=schedules, isScheduleValid=enable)
    log_type = "set_schedule_relay" if owner["accessorType"] == ACCESSOR_TYPE_RELAY else "set_schedule_mobile_scene"
    return ok(request, [schedule, changed_owner] + log_action(session, log_type, {"name": owner.get("name", "")}))


def _hour(request, key):
    return integer(request, key, 0, 23)


def _minute(request, key):
    return integer(request, key, 0, 59)


def set_auto_turn_on(session, request):
    installation = session.installation
    relay = existing(session, text(request, "relayId", allow_empty=False), ACCESSOR_TYPE_RELAY)
    node = installation.find(relay.get("nodeMacAddr"), ACCESSOR_TYPE_NODE)
    if node is None or node.get("definition") != NODE_DEFINE_IRSWITCH:
        raise bad_request("relay %r is not on an IR switch" % relay["id"])
    mode = integer(request, "triggerMode")
    if mode not in ATO_TRIGGER_MODES:
        raise bad_request("'triggerMode' must be one of %s" % (ATO_TRIGGER_MODES,))
    integer(request, "illumination")
    changed = installation.change(
        relay["id"],
        ATOTriggerMode=mode,
        ATOFrom={"hour": _hour(request, "fromHour"), "min": _minute(request, "fromMin")},
        ATOTo={"hour": _hour(request, "toHour"), "min": _minute(request, "toMin")},
        ATOTurnOffInterval=integer(request, "turnOffInterval", 0, MAX_LOOP_HOURS),
    )
    return ok(request, [changed])


HANDLERS = {
    "set_schedule": set_schedule,
    "set_auto_turn_on": set_auto_turn_on,
}
