"""Requests of the module "home_objects": reading one record."""

from ..installation import ACCESSOR_TYPE_ACCOUNT, ACCESSOR_TYPE_MOBILE_GROUP
from ..follow_views import follower_view
from .common import ok, text


def _visible_gateways(session):
    """The user's own gateway and those of the accounts the user follows."""
    installation = session.installation
    own = installation.find(session.user.login_name, ACCESSOR_TYPE_ACCOUNT) or {}
    followed = (installation.account(name) for name in own.get("notificationUsers", {}))
    return {session.user.gateway_id} | {account.gateway_id for account in followed if account is not None}


def read_object(session, request):
    """The record, erased or not, in "data" "objects"; a record that does not
    exist, or belongs to an installation the user does not see, gives an
    answer without records."""
    record = session.installation.record(text(request, "id", allow_empty=False))
    if record is None:
        return ok(request)
    owner = record.get("gatewayMacAddr")
    if owner not in (None, "", "unknown") and owner not in _visible_gateways(session):
        session.log("record %r of another installation withheld" % record["id"])
        return ok(request)
    return ok(request, [follower_view(session, record)] + _members(session, record))


def _members(session, record):
    """A mobile group comes with its member relays and curtains, as the server
    sends them, so that a phone can show the group's state at once."""
    if record.get("accessorType") != ACCESSOR_TYPE_MOBILE_GROUP:
        return []
    ids = list(record.get("slaves", {})) + list(record.get("curtains", []))
    members = (session.installation.record(member_id) for member_id in ids)
    return [member for member in members if member is not None]


HANDLERS = {
    "read_object": read_object,
}
