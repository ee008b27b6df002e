"""The relay packets that clients send inside frames."""

import struct
from dataclasses import dataclass, field

REGISTER = 1
MULTICAST = 2
BROADCAST = 3


class PacketError(ValueError):
    """A payload that is not a well-formed relay packet."""


@dataclass
class RegisterPacket:
    register_id: str


@dataclass
class MulticastPacket:
    members: list = field(default_factory=list)
    data: bytes = b""


@dataclass
class BroadcastPacket:
    data: bytes = b""


class _Cursor:
    def __init__(self, payload):
        self._payload = payload
        self._at = 0

    def take(self, count):
        if self._at + count > len(self._payload):
            raise PacketError("packet cut short")
        chunk = self._payload[self._at : self._at + count]
        self._at += count
        return chunk

    def number(self, fmt):
        return struct.unpack(fmt, self.take(struct.calcsize(fmt)))[0]

    def utf(self):
        raw = self.take(self.number(">H"))
        try:
            return raw.decode("utf-8")
        except UnicodeDecodeError as error:
            raise PacketError("UTF field is not UTF-8: %s" % error) from None

    def finish(self):
        if self._at != len(self._payload):
            raise PacketError("%d bytes after the packet" % (len(self._payload) - self._at))


def parse_packet(payload):
    """Decodes one frame payload; raises PacketError when it is not a packet."""
    cursor = _Cursor(payload)
    kind = cursor.number(">B")
    if kind == REGISTER:
        packet = RegisterPacket(cursor.utf())
    elif kind == MULTICAST:
        members = [cursor.utf() for _ in range(cursor.number(">H"))]
        packet = MulticastPacket(members, cursor.take(cursor.number(">I")))
    elif kind == BROADCAST:
        packet = BroadcastPacket(cursor.take(cursor.number(">H")))
    else:
        raise PacketError("unknown packet type %d" % kind)
    cursor.finish()
    return packet
