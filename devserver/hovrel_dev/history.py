"""What the installation records as it happens: messages of an account,
detector hits of an alarm and stays that IR presence switches report. The
test control channel adds them as a running installation would; each
function gives the changed records for the clients."""

from .installation import (
    ACCESSOR_TYPE_ALARM,
    ACCESSOR_TYPE_IR_LOG,
    ACCESSOR_TYPE_IR_STAND_OVER,
    ACCESSOR_TYPE_IR_STAND_OVERS,
    ACCESSOR_TYPE_NOTIFICATION,
    ACCESSOR_TYPE_NOTIFICATIONS,
)

# Entries a presence index keeps, as the client's record keeps them.
MAX_STAYS = 100


class HistoryError(ValueError):
    """An addition that names what the installation does not have."""


def add_message(installation, login_name, message_type, content, time):
    """A new message of the account, counted unread."""
    index_id = login_name + "_notifications"
    index = installation.find(index_id, ACCESSOR_TYPE_NOTIFICATIONS)
    if index is None:
        raise HistoryError("no messages of %r" % login_name)
    message = installation.create(
        {
            "accessorType": ACCESSOR_TYPE_NOTIFICATION,
            "id": installation.new_id(login_name + "_notification"),
            "accountId": login_name,
            "type": message_type,
            "content": content,
            "time": time,
        }
    )
    changed = installation.change(
        index_id, logs=index.get("logs", []) + [message["id"]], unread=int(index.get("unread", 0)) + 1
    )
    return [message, changed]


def add_alarm_hit(installation, alarm_id, node_id, time):
    """A detector hit of the alarm; gives the records and the alarm's gateway."""
    alarm = installation.find(alarm_id, ACCESSOR_TYPE_ALARM)
    if alarm is None:
        raise HistoryError("no alarm %r" % alarm_id)
    gateway_id = alarm.get("gatewayMacAddr", "")
    hit = installation.create(
        {
            "accessorType": ACCESSOR_TYPE_IR_LOG,
            "id": installation.new_id(gateway_id + "_ir_log"),
            "gatewayMacAddr": gateway_id,
            "nodeId": node_id,
            "time": time,
        }
    )
    return [hit, installation.change(alarm_id, alarms=alarm.get("alarms", []) + [hit["id"]])], gateway_id


def add_stay(installation, gateway_id, node_id, delay, time):
    """A stay of `delay` seconds that the IR switch `node_id` reported."""
    index_id = gateway_id + "_ir_standovers"
    stay = installation.create(
        {
            "accessorType": ACCESSOR_TYPE_IR_STAND_OVER,
            "id": installation.new_id(gateway_id + "_ir_standover"),
            "gatewayMacAddr": gateway_id,
            "nodeId": node_id,
            "delay": delay,
            "time": time,
        }
    )
    index = installation.find(index_id, ACCESSOR_TYPE_IR_STAND_OVERS)
    if index is None:
        changed = installation.create(
            {"accessorType": ACCESSOR_TYPE_IR_STAND_OVERS, "id": index_id, "gatewayMacAddr": gateway_id, "list": [stay["id"]]}
        )
    else:
        changed = installation.change(index_id, list=(index.get("list", []) + [stay["id"]])[-MAX_STAYS:])
    return [stay, changed]
