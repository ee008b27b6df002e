"""Requests of the module "api" on accounts: the password, followed accounts
with their message settings, and alias users."""

from .. import envelopes
from ..installation import ACCESSOR_TYPE_ACCOUNT, ACCESSOR_TYPE_NOTIFICATION_SETTINGS
from ..follow_views import FOLLOW_PASSWORD, follower_view, settings_id
from .common import Refusal, bad_request, flag, gateway, gateway_id, log_action, ok, text

# The switches of a follower's message settings, each set by its own name.
NOTIFICATION_SWITCHES = ("home", "sleep", "forget", "business", "settings", "login", "switchError", "gatewayError")
ALIAS_MIN_LENGTH = 11
ALIAS_MAX_LENGTH = 20
ALIAS_COUNT = 1
MAX_PASSWORD_LENGTH = 64


def _own_account_record(session):
    return session.installation.find(session.user.login_name, ACCESSOR_TYPE_ACCOUNT) or {}


def _followed(session):
    return dict(_own_account_record(session).get("notificationUsers", {}))


def _settings_id(session, followed_gateway):
    return settings_id(session.user.login_name, followed_gateway)


def _viewed(session, records):
    return [follower_view(session, record) for record in records]


def _settings(session, request):
    settings_id = _settings_id(session, text(request, "gatewayId", allow_empty=False))
    record = session.installation.find(settings_id, ACCESSOR_TYPE_NOTIFICATION_SETTINGS)
    if record is None:
        raise bad_request("no message settings %r" % settings_id)
    return record


def _set_followed(session, followed):
    session.installation.account_record(session.user)
    return session.installation.change(session.user.login_name, notificationUsers=followed)


def password(session, request):
    origin = text(request, "origin")
    new_password = text(request, "password", allow_empty=False)[:MAX_PASSWORD_LENGTH]
    if session.installation.authenticate(session.user.login_name, origin) is None:
        raise Refusal(envelopes.RET_WRONG_OLD_PASSWORD, "the present password is wrong")
    session.user.password = new_password
    return ok(request, log_action(session, "password", {"accountId": session.user.login_name}))


def create_focus_user(session, request):
    installation = session.installation
    name = text(request, "name", allow_empty=False)
    followed = installation.authenticate(name, request.get("pass"))
    if followed is None:
        raise Refusal(envelopes.RET_WRONG_LOGIN, "wrong name or password of the followed account")
    gateways = {gateway_id(session)} | {
        installation.account(other).gateway_id for other in _followed(session) if installation.account(other)
    }
    if followed.gateway_id in gateways:
        raise Refusal(envelopes.RET_ALREADY_FOLLOWED, "an account of that gateway is followed already")
    users = _followed(session)
    users[name] = True
    settings = installation.create(
        {
            "accessorType": ACCESSOR_TYPE_NOTIFICATION_SETTINGS,
            "id": _settings_id(session, followed.gateway_id),
            "ownerId": session.user.login_name,
            "userId": name,
            FOLLOW_PASSWORD: request.get("pass"),
            "valid": True,
            "groups": [],
            "devices": [],
        }
    )
    account = installation.account_record(followed)
    changed = _viewed(session, [_set_followed(session, users), settings, account])
    return ok(request, changed + log_action(session, "notification_configure", {"focusUser": name}))


def _followed_name(session, request):
    name = text(request, "focusUserId", allow_empty=False)
    if name not in _followed(session):
        raise bad_request("%r is not followed" % name)
    return name


def enable_focus_user(session, request):
    name = _followed_name(session, request)
    users = _followed(session)
    users[name] = flag(request, "enable")
    return ok(request, [_set_followed(session, users)])


def delete_focus_user(session, request):
    installation = session.installation
    name = _followed_name(session, request)
    users = _followed(session)
    del users[name]
    changed = [_set_followed(session, users)]
    account = installation.account(name)
    if account is not None:
        settings_id = _settings_id(session, account.gateway_id)
        if installation.find(settings_id) is not None:
            changed.append(installation.erase(settings_id))
    return ok(request, changed)


def modify_focus_password(session, request):
    installation = session.installation
    followed_gateway = text(request, "gatewayId", allow_empty=False)
    given = request.get("password")
    for name in _followed(session):
        account = installation.account(name)
        if account is not None and account.gateway_id == followed_gateway:
            if installation.authenticate(name, given) is None:
                raise Refusal(envelopes.RET_WRONG_LOGIN, "wrong password of the followed account")
            settings = installation.change(_settings_id(session, followed_gateway), **{FOLLOW_PASSWORD: given})
            return ok(request, _viewed(session, [settings, installation.account_record(account)]))
    raise bad_request("no followed account of gateway %r" % followed_gateway)


def enable_notification_setting(session, request):
    settings = _settings(session, request)
    switch = text(request, "name")
    if switch not in NOTIFICATION_SWITCHES:
        raise bad_request("no message switch %r" % switch)
    return ok(request, _viewed(session, [session.installation.change(settings["id"], **{switch: flag(request, "enable")})]))


def _toggle_listed(session, request, list_key, id_key):
    settings = _settings(session, request)
    member = text(request, id_key, allow_empty=False)
    listed = [entry for entry in settings.get(list_key, []) if entry != member]
    if flag(request, "enable"):
        listed.append(member)
    return ok(request, _viewed(session, [session.installation.change(settings["id"], **{list_key: listed})]))


def enable_notification_setting_mobile_group(session, request):
    return _toggle_listed(session, request, "groups", "groupId")


def enable_notification_setting_relay(session, request):
    return _toggle_listed(session, request, "devices", "relayId")


def user_register(session, request):
    installation = session.installation
    alias = text(request, "registerId")
    alias_password = text(request, "password", allow_empty=False)[:MAX_PASSWORD_LENGTH]
    if not ALIAS_MIN_LENGTH <= len(alias) <= ALIAS_MAX_LENGTH:
        raise Refusal(envelopes.RET_ALIAS_LENGTH, "alias of %d characters" % len(alias))
    if not alias.isascii() or not alias.isalnum():
        raise Refusal(envelopes.RET_ALIAS_CHARACTERS, "alias with other characters than letters and digits")
    aliases = list(gateway(session).get("registerUsers", []))
    if len(aliases) >= ALIAS_COUNT:
        raise Refusal(envelopes.RET_ALIAS_NUMBER, "the gateway has its aliases already")
    if installation.account(alias) is not None:
        raise bad_request("an account %r exists already" % alias)
    installation.add_account(alias, alias_password, gateway_id(session))
    changed = installation.change(gateway_id(session), registerUsers=aliases + [alias])
    return ok(request, [changed] + log_action(session, "register_user_create", {"userId": alias}))


def user_register_delete(session, request):
    installation = session.installation
    alias = text(request, "registerId", allow_empty=False)
    aliases = list(gateway(session).get("registerUsers", []))
    if alias not in aliases:
        raise bad_request("%r is no alias of this gateway" % alias)
    installation.remove_account(alias)
    aliases.remove(alias)
    changed = installation.change(gateway_id(session), registerUsers=aliases)
    return ok(request, [changed] + log_action(session, "register_user_delete", {"userId": alias}))


HANDLERS = {
    "password": password,
    "create_focus_user": create_focus_user,
    "enable_focus_user": enable_focus_user,
    "delete_focus_user": delete_focus_user,
    "modify_focus_password": modify_focus_password,
    "enable_notification_setting": enable_notification_setting,
    "enable_notification_setting_mobile_group": enable_notification_setting_mobile_group,
    "enable_notification_setting_relay": enable_notification_setting_relay,
    "user_register": user_register,
    "user_register_delete": user_register_delete,
}
