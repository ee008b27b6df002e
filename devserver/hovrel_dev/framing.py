"""Relay frames: 0xAA, the frame length (header included) as unsigned 32-bit
big-endian, a checksum byte that makes the five bytes before it and itself add
up to a multiple of 256, then the payload."""

import struct

MARKER = 0xAA
HEADER_LENGTH = 6
# Frames longer than this are not buffered: their payload is skipped.
MAX_FRAME_LENGTH = 16 * 1024 * 1024
MAX_PAYLOAD_LENGTH = 0xFFFFFFFF - HEADER_LENGTH


def checksum(frame_length):
    total = MARKER + sum(struct.pack(">I", frame_length))
    return (-total) % 256


def encode_frame(payload):
    if len(payload) > MAX_PAYLOAD_LENGTH:
        raise ValueError("payload of %d bytes does not fit in a frame" % len(payload))
    length = len(payload) + HEADER_LENGTH
    return struct.pack(">BIB", MARKER, length, checksum(length)) + bytes(payload)


class FrameReader:
    """Turns a byte stream, fed in any pieces, into frame payloads. Bytes before a
    marker and frames with a bad checksum are dropped; the reader goes on with
    the next marker."""

    _SEEK, _LENGTH, _CHECKSUM, _PAYLOAD, _SKIP = range(5)

    def __init__(self, on_oversized=None):
        self._buffer = bytearray()
        self._state = self._SEEK
        self._length = 0
        self._skip_left = 0
        self._on_oversized = on_oversized

    def feed(self, data):
        """Adds received bytes; gives the payloads of the frames they complete."""
        self._buffer += data
        payloads = []
        while self._step(payloads):
            pass
        return payloads

    def _step(self, payloads):
        buf = self._buffer
        if self._state == self._SEEK:
            if not buf:
                return False
            at = buf.find(MARKER)
            if at < 0:
                buf.clear()
                return False
            del buf[: at + 1]
            self._state = self._LENGTH
        elif self._state == self._LENGTH:
            if len(buf) < 4:
                return False
            (self._length,) = struct.unpack(">I", buf[:4])
            del buf[:4]
            self._state = self._CHECKSUM
        elif self._state == self._CHECKSUM:
            if not buf:
                return False
            byte = buf.pop(0)
            if byte != checksum(self._length):
                self._state = self._SEEK
            elif self._length > MAX_FRAME_LENGTH:
                if self._on_oversized:
                    self._on_oversized(self._length)
                self._skip_left = self._length - HEADER_LENGTH
                self._state = self._SKIP
            else:
                self._state = self._PAYLOAD
        elif self._state == self._PAYLOAD:
            size = max(self._length - HEADER_LENGTH, 0)
            if len(buf) < size:
                return False
            payloads.append(bytes(buf[:size]))
            del buf[:size]
            self._state = self._SEEK
        else:
            if not buf:
                return False
            dropped = min(len(buf), self._skip_left)
            del buf[:dropped]
            self._skip_left -= dropped
            if self._skip_left == 0:
                self._state = self._SEEK
        return True
