"""What the request handlers share: reading parameters, refusing requests,
and the records of the logged-in installation."""

import math
import time

from .. import envelopes
from ..installation import ACCESSOR_TYPE_GATEWAY, ACCESSOR_TYPE_LOGS, ACCESSOR_TYPE_SYSTEM_LOG

# Entries kept in a log index, as the client keeps them.
MAX_LOG_ENTRIES = 100
SOURCE_NET = 1


class Refusal(Exception):
    """A request that the server answers with an error code."""

    def __init__(self, ret, reason):
        super().__init__(reason)
        self.ret = ret
        self.reason = reason


def bad_request(reason):
    return Refusal(envelopes.RET_SERVER_BUSY, reason)


def text(request, key, allow_empty=True):
    value = request.get(key)
    if not isinstance(value, str) or (not allow_empty and not value):
        raise bad_request("%r must be a%s text" % (key, "" if allow_empty else " non-empty"))
    return value


def integer(request, key, lowest=None, highest=None):
    value = request.get(key)
    # JSON text may carry Infinity and NaN (and 1e400 reads as infinite),
    # which no whole number equals.
    whole = isinstance(value, int) or (isinstance(value, float) and math.isfinite(value) and value.is_integer())
    if isinstance(value, bool) or not whole:
        raise bad_request("%r must be a whole number" % key)
    value = int(value)
    if (lowest is not None and value < lowest) or (highest is not None and value > highest):
        raise bad_request("%r must lie between %s and %s" % (key, lowest, highest))
    return value


def flag(request, key):
    value = request.get(key)
    if not isinstance(value, bool):
        raise bad_request("%r must be true or false" % key)
    return value


def items(request, key, kind):
    """A list parameter whose elements are all of `kind`."""
    value = request.get(key)
    if not isinstance(value, list) or not all(isinstance(item, kind) and not isinstance(item, bool) for item in value):
        raise bad_request("%r must be a list of %s" % (key, kind.__name__))
    return value


def mapping(request, key):
    value = request.get(key)
    if not isinstance(value, dict):
        raise bad_request("%r must be an object" % key)
    return value


def now():
    return int(time.time())


def gateway_id(session):
    return session.user.gateway_id


def gateway(session):
    """The stored gateway record of the logged-in account."""
    record = session.installation.find(gateway_id(session), ACCESSOR_TYPE_GATEWAY)
    if record is None:
        raise bad_request("the account has no gateway")
    return record


def require_online(session):
    if not session.installation.gateway_online(gateway_id(session)):
        raise Refusal(envelopes.RET_GATEWAY_OFFLINE, "the gateway is offline")


def existing(session, record_id, *accessor_types):
    """The stored record, which must exist and belong to the session's gateway."""
    record = session.installation.find(record_id, *accessor_types)
    if record is None:
        raise bad_request("no record %r" % (record_id,))
    owner = record.get("gatewayMacAddr")
    if owner not in (None, "", "unknown") and owner != gateway_id(session):
        raise bad_request("record %r belongs to another gateway" % (record_id,))
    return record


def log_action(session, log_type, content):
    """Adds a line to the gateway's operation log; gives the changed records."""
    installation = session.installation
    logs_id = gateway_id(session) + "_logs"
    line = installation.create(
        {
            "accessorType": ACCESSOR_TYPE_SYSTEM_LOG,
            "id": installation.new_id(gateway_id(session) + "_log"),
            "gatewayMacAddr": gateway_id(session),
            "type": log_type,
            "source": SOURCE_NET,
            "time": now(),
            "content": content,
        }
    )
    index = installation.find(logs_id, ACCESSOR_TYPE_LOGS)
    if index is None:
        index_copy = installation.create(
            {"accessorType": ACCESSOR_TYPE_LOGS, "id": logs_id, "gatewayMacAddr": gateway_id(session), "logs": [line["id"]]}
        )
    else:
        index_copy = installation.change(logs_id, logs=(index.get("logs", []) + [line["id"]])[-MAX_LOG_ENTRIES:])
    return [line, index_copy]


def ok(request, objects=(), **data):
    """The successful answer to `request`, with the changed records."""
    return envelopes.records(request.get("seq"), list(objects), **data)
