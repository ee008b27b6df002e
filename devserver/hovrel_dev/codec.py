"""Messages on the wire: JSON text, UTF-8, compressed as one zlib stream."""

import json
import zlib

# Inflated messages are bounded, so that a hostile stream allocates no more.
MAX_MESSAGE_LENGTH = 32 * 1024 * 1024


class MessageError(ValueError):
    """Data that is not one compressed JSON message."""


def encode_message(message):
    text = json.dumps(message, ensure_ascii=False, separators=(",", ":"))
    return zlib.compress(text.encode("utf-8"))


def decode_message(data):
    inflater = zlib.decompressobj()
    try:
        raw = inflater.decompress(data, MAX_MESSAGE_LENGTH)
    except zlib.error as error:
        raise MessageError("not a zlib stream: %s" % error) from None
    if inflater.unconsumed_tail:
        raise MessageError("inflates to more than %d bytes" % MAX_MESSAGE_LENGTH)
    if not inflater.eof or inflater.unused_data:
        raise MessageError("not exactly one zlib stream")
    try:
        message = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as error:
        raise MessageError("not JSON: %s" % error) from None
    if not isinstance(message, dict):
        raise MessageError("not a JSON object")
    return message
