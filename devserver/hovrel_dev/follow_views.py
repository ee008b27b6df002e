"""What a follower sees of a follow's passwords.

A follow keeps the password that the follower gave for the followed account
("followPassword" of its message settings, never sent under that name). The
follower's view of the settings carries it as "password", and the follower's
view of the followed account carries a "password" that equals it only while
it is still the followed account's own: the phone compares the two, and no
password is sent that the follower did not give."""

from .installation import ACCESSOR_TYPE_ACCOUNT, ACCESSOR_TYPE_NOTIFICATION_SETTINGS

FOLLOW_PASSWORD = "followPassword"


def settings_id(follower, followed_gateway):
    return "%s_%s_notification_settings" % (follower, followed_gateway)


def _follow_password(installation, follower, followed_gateway):
    stored = installation.find(settings_id(follower, followed_gateway), ACCESSOR_TYPE_NOTIFICATION_SETTINGS)
    return (stored or {}).get(FOLLOW_PASSWORD, "")


def follower_view(session, record):
    """`record` (a client copy) as the session's user may see it."""
    if record is None:
        return None
    installation = session.installation
    follower = session.user.login_name
    kind = record.get("accessorType")
    if kind == ACCESSOR_TYPE_NOTIFICATION_SETTINGS and record.get("ownerId") == follower:
        stored = installation.find(record["id"], ACCESSOR_TYPE_NOTIFICATION_SETTINGS) or {}
        record["password"] = stored.get(FOLLOW_PASSWORD, "")
    elif kind == ACCESSOR_TYPE_ACCOUNT and record.get("id") != follower:
        followed = installation.account(record.get("id"))
        own = installation.find(follower, ACCESSOR_TYPE_ACCOUNT) or {}
        if followed is not None and followed.login_name in own.get("notificationUsers", {}):
            given = _follow_password(installation, follower, followed.gateway_id)
            still_right = given and installation.authenticate(followed.login_name, given) is not None
            record["password"] = given if still_right else ""
    return record
