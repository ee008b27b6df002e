"""Requests of the module "control": switching, group keys, associations and
the IR controllers."""

from .. import envelopes
from ..installation import ACCESSOR_TYPE_AREA, ACCESSOR_TYPE_IR, ACCESSOR_TYPE_NODE, ACCESSOR_TYPE_RELAY, ACCESSOR_TYPE_SCENE
from .common import (
    Refusal,
    bad_request,
    existing,
    flag,
    gateway_id,
    integer,
    items,
    log_action,
    mapping,
    ok,
    require_online,
    text,
)
from .switching import switch_relays

NODE_DEFINE_SOCKET = 1
NODE_DEFINE_CURTAIN = 2
NODE_DEFINE_IRSWITCH = 4
# The switches whose slots 0 to 3 hold group keys.
GROUP_KEY_SWITCHES = (0, NODE_DEFINE_IRSWITCH)
CURTAIN_VALUES = (0, 1, 7)
SWITCH_VALUES = (0, 1)
IR_CODE_SLOTS = 48
MAX_IR_LENGTH = 3
# How long the simulated IR controller takes to learn a code.
IR_LEARN_SECONDS = 0.5
NO_ASSOCIATION = "unknown"


def _node_of(session, device):
    return session.installation.find(device.get("nodeMacAddr", ""), ACCESSOR_TYPE_NODE) or {}


def op_device(session, request):
    require_online(session)
    relay = existing(session, text(request, "deviceId", allow_empty=False), ACCESSOR_TYPE_RELAY)
    definition = _node_of(session, relay).get("definition", 0)
    value = integer(request, "value")
    if value not in (CURTAIN_VALUES if definition == NODE_DEFINE_CURTAIN else SWITCH_VALUES):
        raise bad_request("value %d does not switch %r" % (value, relay["id"]))
    log_type = {NODE_DEFINE_SOCKET: "socket_operate", NODE_DEFINE_CURTAIN: "curtain_operate"}.get(definition, "relay_operate")
    changed = switch_relays(session, {relay["id"]: value})
    return ok(request, changed + log_action(session, log_type, {"name": relay.get("name", ""), "value": value}))


def group_configure(session, request):
    require_online(session)
    key = existing(session, text(request, "id", allow_empty=False), ACCESSOR_TYPE_AREA, ACCESSOR_TYPE_SCENE)
    slaves = {}
    for relay_id, value in mapping(request, "slaves").items():
        existing(session, relay_id, ACCESSOR_TYPE_RELAY)
        slaves[relay_id] = integer({"value": value}, "value", 0, 1)
    clone = flag(request, "clone")
    keys = _keys_in_slot(session, key) if clone else [key]
    changed = [session.installation.change(each["id"], slaves=dict(slaves)) for each in keys]
    content = {"deviceIdx": key.get("deviceIdx", 0), "nodeName": _node_of(session, key).get("name", "")}
    return ok(request, changed + log_action(session, "group_configure_clone" if clone else "group_configure", content))


def _device_in_slot(node, slot):
    """The id in a node's device slot: `devices` is an object keyed by slot or a list."""
    devices = node.get("devices")
    if isinstance(devices, dict):
        return devices.get(str(slot))
    if isinstance(devices, list) and 0 <= slot < len(devices):
        return devices[slot]
    return None


def _keys_in_slot(session, key):
    """The group keys in the slot of `key` on every switch of the gateway, the
    key's own first: what a cloned key setting changes."""
    slot = key.get("deviceIdx", 0)
    gateway_record = session.installation.find(gateway_id(session)) or {}
    keys = [key]
    for node_id in gateway_record.get("nodes", []):
        node = session.installation.find(node_id, ACCESSOR_TYPE_NODE)
        if node is None or node.get("definition") not in GROUP_KEY_SWITCHES:
            continue
        other = session.installation.find(_device_in_slot(node, slot), ACCESSOR_TYPE_AREA, ACCESSOR_TYPE_SCENE)
        if other is not None and other["id"] != key["id"]:
            keys.append(other)
    return keys


def associate_configure(session, request):
    require_online(session)
    master = existing(session, text(request, "masterId", allow_empty=False), ACCESSOR_TYPE_RELAY)
    # null, "" and "unknown" clear the association.
    slave_id = request.get("slaveId")
    if slave_id is not None:
        slave_id = text(request, "slaveId")
    if slave_id in (None, "", NO_ASSOCIATION):
        changed = session.installation.change(master["id"], associateDevice=NO_ASSOCIATION)
        log = log_action(session, "associate_clear", {"masterName": master.get("name", "")})
    else:
        slave = existing(session, slave_id, ACCESSOR_TYPE_RELAY)
        changed = session.installation.change(master["id"], associateDevice=slave["id"])
        log = log_action(session, "associate_configure", {"masterName": master.get("name", ""), "slaveName": slave.get("name", "")})
    return ok(request, [changed] + log)


def ir_operate(session, request):
    ir = existing(session, text(request, "irDeviceId", allow_empty=False), ACCESSOR_TYPE_IR)
    codes = items(request, "irSeqIds", int)
    unknown = [code for code in codes if code not in ir.get("codes", [])]
    if unknown:
        raise bad_request("IR controller %r has not learned %r" % (ir["id"], unknown))
    session.log("IR controller %r sends %r" % (ir["id"], codes))
    return ok(request)


def ir_learn(session, request):
    ir = existing(session, text(request, "irDeviceId", allow_empty=False), ACCESSOR_TYPE_IR)
    slot = integer(request, "code_id", 0, IR_CODE_SLOTS - 1)
    codes = list(ir.get("codes", []))
    if slot not in codes and len(codes) >= IR_CODE_SLOTS:
        raise Refusal(envelopes.RET_IR_LIMIT, "IR controller %r is full" % ir["id"])

    fails = session.controls.take_learning_failure()

    def learned():
        stored = session.installation.find(ir["id"], ACCESSOR_TYPE_IR)
        if stored is None:
            return
        if fails:
            session.send(envelopes.event("ir_learn", None, irId=ir["id"], irIdx=slot, successed=-1))
            return
        learned_codes = list(stored.get("codes", []))
        if slot not in learned_codes:
            learned_codes.append(slot)
        changed = session.installation.change(ir["id"], codes=learned_codes)
        session.send(envelopes.event("ir_learn", {"objects": [changed]}, irId=ir["id"], irIdx=slot, successed=1))

    session.call_later(IR_LEARN_SECONDS, learned)
    return ok(request)


def set_ir_length(session, request):
    node = existing(session, text(request, "nodeId", allow_empty=False), ACCESSOR_TYPE_NODE)
    if node.get("definition") != NODE_DEFINE_IRSWITCH:
        raise bad_request("node %r has no presence sensor" % node["id"])
    length = integer(request, "length", 0, MAX_IR_LENGTH - 1)
    return ok(request, [session.installation.change(node["id"], irLength=length)])


def start_ir_auto_length(session, request):
    return ok(request)


def enable_ir(session, request):
    flag(request, "enable")
    return ok(request)


HANDLERS = {
    "op_device": op_device,
    "group_configure": group_configure,
    "associate_configure": associate_configure,
    "ir_operate": ir_operate,
    "ir_learn": ir_learn,
    "set_ir_length": set_ir_length,
    "start_ir_auto_length": start_ir_auto_length,
    "enable_ir": enable_ir,
}
