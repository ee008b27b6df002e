"""Requests of the module "api": the table of every opcode, with the session's
own requests (login, logout, names, the time zone, messages) defined here and
the others in the api_* modules."""

from .. import envelopes
from ..installation import (
    ACCESSOR_TYPE_IR,
    ACCESSOR_TYPE_MOBILE_GROUP,
    ACCESSOR_TYPE_MOBILE_SCENE,
    ACCESSOR_TYPE_NOTIFICATIONS,
    ACCESSOR_TYPE_RELAY,
    ACCESSOR_TYPE_REMOTER,
)
from ..timezones import zones
from . import api_accounts, api_groups, api_monitoring, api_remoters, api_schedules
from .common import bad_request, existing, gateway, gateway_id, integer, log_action, now, ok, text

# What "set_name" renames, with the operation-log type of each.
RENAMED_TYPES = {
    ACCESSOR_TYPE_RELAY: "rename_relay",
    ACCESSOR_TYPE_IR: "rename_ir",
    ACCESSOR_TYPE_REMOTER: "rename_remoter",
    ACCESSOR_TYPE_MOBILE_GROUP: "rename_mobile_group",
    ACCESSOR_TYPE_MOBILE_SCENE: "rename_mobile_scene",
}
MAX_NAME_LENGTH = 64


def login(session, request):
    installation = session.installation
    refusal = session.controls.take_login_refusal()
    if refusal is not None:
        session.log("login refused with %d, as the test asked" % refusal)
        return envelopes.result(request.get("seq"), ret=refusal)
    account = installation.authenticate(request.get("userId"), request.get("password"))
    if account is None:
        session.log("login refused for %r" % (request.get("userId"),))
        return envelopes.result(request.get("seq"), ret=envelopes.RET_WRONG_LOGIN)
    session.user = account
    objects = [installation.account_record(account), installation.record(account.gateway_id)]
    if session.controls.take_login_without_records():
        session.log("login answered without records, as the test asked")
        objects = []
    session.log("login of %r" % account.login_name)
    return ok(
        request,
        objects,
        serverTime=now(),
        gatewayMacAddr=account.gateway_id,
        online=installation.gateway_online(account.gateway_id),
    )


def logout(session, request):
    if session.user is not None:
        session.log("logout of %r" % session.user.login_name)
        session.user = None
    return ok(request)


def active(session, request):
    session.active = bool(request.get("actived"))
    return ok(request)


def set_name(session, request):
    record_id = text(request, "id", allow_empty=False)
    name = text(request, "name", allow_empty=False)[:MAX_NAME_LENGTH]
    record = existing(session, record_id, *RENAMED_TYPES)
    old_name = record.get("name", "")
    renamed = session.installation.change(record_id, name=name)
    log = log_action(session, RENAMED_TYPES[record["accessorType"]], {"newName": name, "oldName": old_name})
    return ok(request, [renamed] + log)


def timezone(session, request):
    name = text(request, "name", allow_empty=False)
    offset = integer(request, "timezone", -12, 14)
    if zones().get(name) != offset:
        raise bad_request("%r with %d is not a zone of the table" % (name, offset))
    gateway(session)
    changed = session.installation.change(gateway_id(session), timezone=offset, timezoneName=name)
    return ok(request, [changed] + log_action(session, "timezone_select", {"timezoneName": name}))


def ios_device_token(session, request):
    text(request, "tokenId")
    return ok(request)


def read_notification(session, request):
    index_id = session.user.login_name + "_notifications"
    if session.installation.find(index_id, ACCESSOR_TYPE_NOTIFICATIONS) is None:
        return ok(request)
    return ok(request, [session.installation.change(index_id, unread=0)])


def client_log(session, request):
    session.log("client log: %s" % str(request.get("log"))[:2000])
    return ok(request)


HANDLERS = {
    "login": login,
    "logout": logout,
    "active": active,
    "set_name": set_name,
    "timezone": timezone,
    "ios_device_token": ios_device_token,
    "read_notification": read_notification,
    "client_log": client_log,
}
HANDLERS.update(api_groups.HANDLERS)
HANDLERS.update(api_accounts.HANDLERS)
HANDLERS.update(api_remoters.HANDLERS)
HANDLERS.update(api_monitoring.HANDLERS)
HANDLERS.update(api_schedules.HANDLERS)

# Opcodes that a session may send before it logs in.
WITHOUT_LOGIN = frozenset({"login", "logout", "client_log"})
