"""The answer envelopes the server sends back."""

# Return codes; a client shows the text "api_error_" + abs(code).
RET_OK = 0
RET_SERVER_BUSY = -1
RET_NOT_LOGGED_IN = -9
RET_WRONG_LOGIN = -14


def result(seq, data=None, ret=RET_OK):
    """The answer to one request."""
    answer = {"opcode": "result", "seq": seq, "ret": ret}
    if data is not None:
        answer["data"] = data
    return answer


def event(event_type, data=None, **fields):
    """A server event, such as "device_press"."""
    answer = {"opcode": "event", "type": event_type}
    answer.update(fields)
    if data is not None:
        answer["data"] = data
    return answer
