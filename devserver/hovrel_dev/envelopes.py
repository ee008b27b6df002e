"""The answer envelopes the server sends back."""

# Return codes; a client shows the text "api_error_" + abs(code).
RET_OK = 0
# Also the answer to what the server cannot do: an unknown opcode, a record
# that does not exist, parameters of the wrong kind.
RET_SERVER_BUSY = -1
RET_GATEWAY_OFFLINE = -5
RET_EXCEED_LIMITS = -7
RET_NOT_LOGGED_IN = -9
RET_WRONG_OLD_PASSWORD = -10
RET_ALIAS_LENGTH = -11
RET_ALIAS_CHARACTERS = -12
RET_ALIAS_NUMBER = -13
RET_WRONG_LOGIN = -14
RET_ALREADY_FOLLOWED = -15
RET_IR_LIMIT = -16


def result(seq, data=None, ret=RET_OK):
    """The answer to one request."""
    answer = {"opcode": "result", "seq": seq, "ret": ret}
    if data is not None:
        answer["data"] = data
    return answer


def records(seq, objects, **data):
    """A successful answer carrying changed records in "data" "objects"."""
    payload = dict(data)
    payload["objects"] = [record for record in objects if record is not None]
    return result(seq, payload)


def event(event_type, data=None, **fields):
    """A server event, such as "device_press"."""
    answer = {"opcode": "event", "type": event_type}
    answer.update(fields)
    if data is not None:
        answer["data"] = data
    return answer


def pushed(objects):
    """Records the server sends on its own, outside any answer."""
    return {"opcode": "async", "data": {"objects": [record for record in objects if record is not None]}}
