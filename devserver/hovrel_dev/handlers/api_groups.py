"""Requests of the module "api" on mobile groups and mobile scenes."""

from ..installation import ACCESSOR_TYPE_MOBILE_GROUP, ACCESSOR_TYPE_MOBILE_SCENE, ACCESSOR_TYPE_RELAY
from .common import (
    bad_request,
    existing,
    gateway,
    gateway_id,
    integer,
    items,
    log_action,
    mapping,
    now,
    ok,
    require_online,
    text,
)
from .switching import switch_relays


def _relay_values(session, slaves):
    """{relay id: 0 or 1} from a "slaves" object, every relay checked."""
    values = {}
    for relay_id, value in slaves.items():
        existing(session, relay_id, ACCESSOR_TYPE_RELAY)
        values[relay_id] = 1 if integer({"value": value}, "value", 0, 1) else 0
    return values


def _group(session, request, key="groupId"):
    return existing(session, text(request, key, allow_empty=False), ACCESSOR_TYPE_MOBILE_GROUP)


def mobile_group_configure(session, request):
    installation = session.installation
    name = text(request, "name", allow_empty=False)
    slaves = _relay_values(session, mapping(request, "slaves"))
    curtains = items(request, "curtains", str)
    for curtain in curtains:
        existing(session, curtain, ACCESSOR_TYPE_RELAY)
    if "id" in request:
        group = _group(session, request, "id")
        changed = [installation.change(group["id"], name=name, slaves=slaves, curtains=curtains)]
    else:
        group_id = installation.new_id("mobile_group")
        changed = [
            installation.create(
                {
                    "accessorType": ACCESSOR_TYPE_MOBILE_GROUP,
                    "id": group_id,
                    "gatewayMacAddr": gateway_id(session),
                    "name": name,
                    "slaves": slaves,
                    "curtains": curtains,
                    "scenes": [],
                    "remoters": [],
                }
            )
        ]
        groups = gateway(session).get("groups", [])
        changed.append(installation.change(gateway_id(session), groups=groups + [group_id]))
    return ok(request, changed + log_action(session, "mobile_group_configure", {"groupName": name}))


def del_mobile_group(session, request):
    installation = session.installation
    group = _group(session, request)
    changed = installation.erase_member(gateway_id(session), "groups", group["id"])
    return ok(request, changed + log_action(session, "mobile_group_delete", {"groupName": group.get("name", "")}))


def _scene_members(session, request):
    relays, values = [], []
    for entry in items(request, "slaves", dict):
        relays.append(existing(session, text(entry, "deviceId", allow_empty=False), ACCESSOR_TYPE_RELAY)["id"])
        values.append(integer(entry, "value", 0, 1))
    remoters, keys = [], []
    for entry in items(request, "remoters", dict):
        remoters.append(text(entry, "remoterId", allow_empty=False))
        keys.append(text(entry, "key", allow_empty=False))
    return {"slaves": relays, "slaveValues": values, "remoters": remoters, "remoterKeys": keys}


def mobile_scene_configure(session, request):
    installation = session.installation
    group = _group(session, request)
    name = text(request, "name", allow_empty=False)
    members = _scene_members(session, request)
    if "id" in request:
        scene = existing(session, text(request, "id", allow_empty=False), ACCESSOR_TYPE_MOBILE_SCENE)
        if scene.get("groupId") != group["id"]:
            raise bad_request("scene %r is not in group %r" % (scene["id"], group["id"]))
        changed = [installation.change(scene["id"], name=name, **members)]
    else:
        scene_id = installation.new_id("mobile_scene")
        record = {
            "accessorType": ACCESSOR_TYPE_MOBILE_SCENE,
            "id": scene_id,
            "gatewayMacAddr": gateway_id(session),
            "groupId": group["id"],
            "name": name,
            "schedules": [],
        }
        record.update(members)
        changed = [
            installation.create(record),
            installation.change(group["id"], scenes=group.get("scenes", []) + [scene_id]),
        ]
    return ok(request, changed + log_action(session, "mobile_scene_configure", {"groupName": name}))


def del_mobile_scene(session, request):
    installation = session.installation
    group = _group(session, request)
    scene = existing(session, text(request, "id", allow_empty=False), ACCESSOR_TYPE_MOBILE_SCENE)
    changed = installation.erase_member(group["id"], "scenes", scene["id"])
    return ok(request, changed + log_action(session, "mobile_scene_delete", {"groupName": scene.get("name", "")}))


def op_mobile_group(session, request):
    require_online(session)
    group = _group(session, request)
    value = integer(request, "value", 0, 1)
    # On: each member goes to the value it was added with (1 on, 0 off); off: all go off.
    targets = {relay: 1 if value == 1 and member == 1 else 0 for relay, member in group.get("slaves", {}).items()}
    targets.update({curtain: value for curtain in group.get("curtains", [])})
    changed = switch_relays(session, targets)
    changed.append(session.installation.change(group["id"], value=value, actionSource=1, actionTime=now()))
    return ok(request, changed + log_action(session, "mobile_group_operate", {"name": group.get("name", ""), "value": value}))


def op_mobile_scene(session, request):
    require_online(session)
    scene = existing(session, text(request, "groupId", allow_empty=False), ACCESSOR_TYPE_MOBILE_SCENE)
    targets = dict(zip(scene.get("slaves", []), scene.get("slaveValues", [])))
    changed = switch_relays(session, targets)
    changed.append(session.installation.change(scene["id"], actionSource=1, actionTime=now()))
    return ok(request, changed + log_action(session, "mobile_scene_operate", {"name": scene.get("name", "")}))


HANDLERS = {
    "mobile_group_configure": mobile_group_configure,
    "del_mobile_group": del_mobile_group,
    "mobile_scene_configure": mobile_scene_configure,
    "del_mobile_scene": del_mobile_scene,
    "op_mobile_group": op_mobile_group,
    "op_mobile_scene": op_mobile_scene,
}
