"""Requests of the module "api" on remote controls: the remoters of a mobile
group, their learned keys, air-conditioner presets and favourite channels."""

from ..installation import (
    ACCESSOR_TYPE_IR,
    ACCESSOR_TYPE_MOBILE_GROUP,
    ACCESSOR_TYPE_REMOTER,
    ACCESSOR_TYPE_REMOTER_CUSTOM,
    ACCESSOR_TYPE_REMOTER_FAVORITE,
)
from .common import bad_request, existing, gateway_id, integer, items, log_action, mapping, ok, text

# The remoter layouts: 0 TV, 1 other, 2 air conditioner.
REMOTER_TYPES = range(3)
IR_CODE_SLOTS = 48
AIR_SETTINGS = ("mode", "temp", "wind")


def _remoter(session, request, key="remoter_id"):
    return existing(session, text(request, key, allow_empty=False), ACCESSOR_TYPE_REMOTER)


def _key(request):
    return text(request, "key", allow_empty=False)


def _learned_code(session, request):
    """The IR controller and code slot of a key being saved."""
    ir = existing(session, text(request, "ir_id", allow_empty=False), ACCESSOR_TYPE_IR)
    return ir["id"], integer(request, "ir_idx", 0, IR_CODE_SLOTS - 1)


def _without(mapping_value, key):
    return {name: value for name, value in mapping_value.items() if name != key}


def remoter_add(session, request):
    installation = session.installation
    group = existing(session, text(request, "groupId", allow_empty=False), ACCESSOR_TYPE_MOBILE_GROUP)
    name = text(request, "remoter_name", allow_empty=False)
    remoter_type = integer(request, "remoter_type", REMOTER_TYPES.start, REMOTER_TYPES.stop - 1)
    remoter_id = installation.new_id("remoter")
    remoter = installation.create(
        {
            "accessorType": ACCESSOR_TYPE_REMOTER,
            "id": remoter_id,
            "gatewayMacAddr": gateway_id(session),
            "name": name,
            "remoterType": remoter_type,
        }
    )
    changed = [remoter, installation.change(group["id"], remoters=group.get("remoters", []) + [remoter_id])]
    return ok(request, changed + log_action(session, "remoter_add", {"name": name}))


def remoter_delete(session, request):
    installation = session.installation
    remoter = _remoter(session, request)
    group = existing(session, text(request, "groupId", allow_empty=False), ACCESSOR_TYPE_MOBILE_GROUP)
    changed = installation.erase_member(group["id"], "remoters", remoter["id"])
    return ok(request, changed + log_action(session, "remoter_delete", {"name": remoter.get("name", "")}))


def remoter_save_asso(session, request):
    remoter = _remoter(session, request)
    key = _key(request)
    ir_id, code = _learned_code(session, request)
    changed = session.installation.change(
        remoter["id"],
        assciateIrs=dict(remoter.get("assciateIrs", {}), **{key: ir_id}),
        assciateCodes=dict(remoter.get("assciateCodes", {}), **{key: code}),
    )
    content = {"remoter_key": key, "remoter_name": remoter.get("name", "")}
    return ok(request, [changed] + log_action(session, "remoter_save_key", content))


def remoter_delete_asso(session, request):
    remoter = _remoter(session, request)
    key = _key(request)
    changed = session.installation.change(
        remoter["id"],
        assciateIrs=_without(remoter.get("assciateIrs", {}), key),
        assciateCodes=_without(remoter.get("assciateCodes", {}), key),
        assciateNames=_without(remoter.get("assciateNames", {}), key),
    )
    return ok(request, [changed])


def remoter_rename_asso(session, request):
    remoter = _remoter(session, request)
    key = _key(request)
    name = text(request, "name", allow_empty=False)
    changed = session.installation.change(remoter["id"], assciateNames=dict(remoter.get("assciateNames", {}), **{key: name}))
    content = {"name": name, "remoter_key": key, "remoter_name": remoter.get("name", "")}
    return ok(request, [changed] + log_action(session, "remoter_rename_key", content))


def remoter_save_custom(session, request):
    installation = session.installation
    remoter = _remoter(session, request)
    key = _key(request)
    ir_id, code = _learned_code(session, request)
    settings = mapping(request, "configure")
    configure = {name: integer(settings, name, 0, 99) for name in AIR_SETTINGS if name in settings}
    custom_id = remoter.get("customs", {}).get(key) or installation.new_id(remoter["id"] + "_custom")
    custom = installation.create(
        {
            "accessorType": ACCESSOR_TYPE_REMOTER_CUSTOM,
            "id": custom_id,
            "remoterId": remoter["id"],
            "instance": key,
            "code": code,
            "ir": ir_id,
            "configure": configure,
        }
    )
    changed = installation.change(remoter["id"], customs=dict(remoter.get("customs", {}), **{key: custom_id}))
    return ok(request, [custom, changed])


def remoter_delete_custom(session, request):
    installation = session.installation
    remoter = _remoter(session, request)
    key = _key(request)
    customs = dict(remoter.get("customs", {}))
    if key not in customs:
        # A preset is cleared before it is learned anew, also the first time.
        return ok(request)
    custom_id = customs.pop(key)
    changed = [installation.change(remoter["id"], customs=customs)]
    if installation.find(custom_id) is not None:
        changed.append(installation.erase(custom_id))
    return ok(request, changed)


def remoter_save_favorite(session, request):
    installation = session.installation
    remoter = _remoter(session, request)
    name = text(request, "name", allow_empty=False)
    ir = existing(session, text(request, "ir_id", allow_empty=False), ACCESSOR_TYPE_IR)
    codes = items(request, "codes", int)
    if not codes or any(not 0 <= code < IR_CODE_SLOTS for code in codes):
        raise bad_request("a favourite needs code slots from 0 to %d" % (IR_CODE_SLOTS - 1))
    favorite_id = installation.new_id(remoter["id"] + "_favorite")
    favorite = installation.create(
        {
            "accessorType": ACCESSOR_TYPE_REMOTER_FAVORITE,
            "id": favorite_id,
            "gatewayMacAddr": gateway_id(session),
            "name": name,
            "ir": ir["id"],
            "codes": codes,
        }
    )
    changed = installation.change(remoter["id"], favorites=remoter.get("favorites", []) + [favorite_id])
    content = {"name": name, "remoter_name": remoter.get("name", "")}
    return ok(request, [favorite, changed] + log_action(session, "remoter_save_favorite", content))


def remoter_delete_favorite(session, request):
    installation = session.installation
    remoter = _remoter(session, request)
    favorite_id = text(request, "favorite_id", allow_empty=False)
    if favorite_id not in remoter.get("favorites", []):
        raise bad_request("remoter %r has no favourite %r" % (remoter["id"], favorite_id))
    favorites = [entry for entry in remoter["favorites"] if entry != favorite_id]
    changed = [installation.change(remoter["id"], favorites=favorites)]
    if installation.find(favorite_id) is not None:
        changed.append(installation.erase(favorite_id))
    return ok(request, changed)


HANDLERS = {
    "remoter_add": remoter_add,
    "remoter_delete": remoter_delete,
    "remoter_save_asso": remoter_save_asso,
    "remoter_delete_asso": remoter_delete_asso,
    "remoter_rename_asso": remoter_rename_asso,
    "remoter_save_custom": remoter_save_custom,
    "remoter_delete_custom": remoter_delete_custom,
    "remoter_save_favorite": remoter_save_favorite,
    "remoter_delete_favorite": remoter_delete_favorite,
}
