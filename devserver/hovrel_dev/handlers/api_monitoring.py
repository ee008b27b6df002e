"""Requests of the module "api" on what runs unattended: unattended
monitoring and its alarm reactions, automatic turn-on and schedules."""

from ..installation import (
    ACCESSOR_TYPE_ALARM,
    ACCESSOR_TYPE_ALARM_ACTION,
    ACCESSOR_TYPE_MOBILE_GROUP,
    ACCESSOR_TYPE_MOBILE_SCENE,
    ACCESSOR_TYPE_RELAY,
    ACCESSOR_TYPE_SCHEDULE,
)
from .common import existing, flag, gateway, gateway_id, integer, log_action, ok, text

MAX_SCHEDULE_LOOP_HOURS = 99
MAX_TIME = 2**63 - 1


def _new_alarm(session):
    installation = session.installation
    return installation.create(
        {
            "accessorType": ACCESSOR_TYPE_ALARM,
            "id": installation.new_id(gateway_id(session) + "_alarm"),
            "gatewayMacAddr": gateway_id(session),
            "alarms": [],
        }
    )


def _armed(session, record, enable):
    """The changed records of arming (a new alarm) or disarming `record`."""
    if not enable:
        return [session.installation.change(record["id"], alarmId="")]
    alarm = _new_alarm(session)
    return [alarm, session.installation.change(record["id"], alarmId=alarm["id"])]


def alarm_all(session, request):
    return ok(request, _armed(session, gateway(session), flag(request, "enable")))


def alarm_mobile_group(session, request):
    group = existing(session, text(request, "groupId", allow_empty=False), ACCESSOR_TYPE_MOBILE_GROUP)
    return ok(request, _armed(session, group, flag(request, "enable")))


def _set_alarm_action(session, **values):
    installation = session.installation
    action_id = gateway_id(session) + "_alarm_action"
    if installation.find(action_id, ACCESSOR_TYPE_ALARM_ACTION) is None:
        record = {"accessorType": ACCESSOR_TYPE_ALARM_ACTION, "id": action_id, "gatewayMacAddr": gateway_id(session)}
        record.update(values)
        return installation.create(record)
    return installation.change(action_id, **values)


def alarm_cancel(session, request):
    return ok(request, [_set_alarm_action(session, isBeeBlink=False, isRelayBlink=False)])


def blink_bee(session, request):
    return ok(request, [_set_alarm_action(session, isBeeBlink=flag(request, "enable"))])


def blink_relay(session, request):
    return ok(request, [_set_alarm_action(session, isRelayBlink=flag(request, "enable"))])


def set_auto_turn_on(session, request):
    relay = existing(session, text(request, "relayId", allow_empty=False), ACCESSOR_TYPE_RELAY)
    changed = session.installation.change(
        relay["id"],
        ATOTriggerMode=integer(request, "triggerMode", 0, 2),
        ATOFrom={"hour": integer(request, "fromHour", 0, 23), "min": integer(request, "fromMin", 0, 59)},
        ATOTo={"hour": integer(request, "toHour", 0, 23), "min": integer(request, "toMin", 0, 59)},
        ATOIlluminationLevel=integer(request, "illumination", 0, 100),
        ATOTurnOffInterval=integer(request, "turnOffInterval", 0, 24 * 60),
        ATOUserId=session.user.login_name,
    )
    return ok(request, [changed])


def set_schedule(session, request):
    installation = session.installation
    owner = existing(session, text(request, "id", allow_empty=False), ACCESSOR_TYPE_RELAY, ACCESSOR_TYPE_MOBILE_SCENE)
    value = integer(request, "value", 0, 1)
    values = {
        "valid": flag(request, "valid"),
        "time": integer(request, "time", 0, MAX_TIME),
        "loop": integer(request, "loop", 0, MAX_SCHEDULE_LOOP_HOURS),
        "value": value,
        "userId": session.user.login_name,
    }
    schedules = list(owner.get("schedules", []))
    same_value = [entry for entry in schedules if (installation.find(entry, ACCESSOR_TYPE_SCHEDULE) or {}).get("value") == value]
    if same_value:
        schedule = installation.change(same_value[-1], **values)
    else:
        record = {
            "accessorType": ACCESSOR_TYPE_SCHEDULE,
            "id": "%s_schedule_%d" % (owner["id"], value),
            "gatewayMacAddr": gateway_id(session),
            "operateId": owner["id"],
        }
        record.update(values)
        schedule = installation.create(record)
        schedules.append(schedule["id"])
    changed = installation.change(owner["id"], isScheduleValid=flag(request, "enable"), schedules=schedules)
    log_type = "set_schedule_relay" if owner["accessorType"] == ACCESSOR_TYPE_RELAY else "set_schedule_mobile_scene"
    return ok(request, [schedule, changed] + log_action(session, log_type, {"name": owner.get("name", "")}))


HANDLERS = {
    "alarm_all": alarm_all,
    "alarm_mobile_group": alarm_mobile_group,
    "alarm_cancel": alarm_cancel,
    "blink_bee": blink_bee,
    "blink_relay": blink_relay,
    "set_auto_turn_on": set_auto_turn_on,
    "set_schedule": set_schedule,
}
