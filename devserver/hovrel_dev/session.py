"""One client connection: its frames, its register id and its requests."""

import asyncio
import json
import traceback

from . import envelopes
from .codec import MessageError, decode_message, encode_message
from .framing import FrameReader, encode_frame
from .handlers import WITHOUT_LOGIN, find_handler
from .handlers.common import Refusal
from .masking import masked
from .packets import BroadcastPacket, MulticastPacket, PacketError, RegisterPacket, parse_packet


class ServerState:
    """What the sessions of one server share: the installation, the test
    controls, the logged-in senders and the requests received."""

    def __init__(self, installation, controls):
        self.installation = installation
        self.controls = controls
        # Register id to Account: a sender stays logged in across its
        # connections until it logs out.
        self.logins = {}
        # Every request received, masked: (module, request).
        self.history = []
        self.sessions = set()


class Session:
    def __init__(self, state, writer, log, name):
        self._state = state
        self.installation = state.installation
        self.controls = state.controls
        self.register_id = None
        # Whether the client last said it is in the foreground.
        self.active = True
        self._writer = writer
        self._log = log
        self._name = name
        self._reader = FrameReader(on_oversized=lambda length: self.log("skipping a frame of %d bytes" % length))

    @property
    def user(self):
        """The account logged in under this connection's register id, or None."""
        return self._state.logins.get(self.register_id)

    @user.setter
    def user(self, account):
        if account is None:
            self._state.logins.pop(self.register_id, None)
        else:
            self._state.logins[self.register_id] = account

    def log(self, text):
        self._log("[%s] %s" % (self._name, text))

    def receive(self, data):
        for payload in self._reader.feed(data):
            try:
                packet = parse_packet(payload)
            except PacketError as error:
                self.log("bad packet: %s" % error)
                continue
            self.handle_packet(packet)

    def handle_packet(self, packet):
        if isinstance(packet, RegisterPacket):
            self.register_id = packet.register_id
            self.log("register %r" % packet.register_id)
        elif isinstance(packet, MulticastPacket):
            for member in packet.members:
                self.handle_request(member, packet.data)
        elif isinstance(packet, BroadcastPacket):
            self.log("broadcast of %d bytes ignored" % len(packet.data))

    def handle_request(self, module, data):
        try:
            request = decode_message(data)
        except MessageError as error:
            self.log("bad request to %s: %s" % (module, error))
            return
        shown = masked(request)
        self.log("%s %s" % (module, json.dumps(shown, ensure_ascii=False)))
        if self.register_id is None:
            self.log("request before the register packet dropped")
            return
        if request.get("sender") != self.register_id:
            self.log("request from sender %r on the connection of %r dropped" % (request.get("sender"), self.register_id))
            return
        self._state.history.append((module, shown))
        answer = self._answer(module, request)
        if answer is None:
            return
        delay = self.controls.take_delay(request.get("opcode"))
        if delay > 0:
            self.log("answer held back %.3f s, as the test asked" % delay)
            self.call_later(delay, lambda: self.send(answer))
        else:
            self.send(answer)

    def _answer(self, module, request):
        opcode = request.get("opcode")
        seq = request.get("seq")
        handler = find_handler(module, opcode)
        if handler is None:
            self.log("no handler for %s %r" % (module, opcode))
            return envelopes.result(seq, ret=envelopes.RET_SERVER_BUSY)
        if self.user is None and opcode not in WITHOUT_LOGIN:
            self.log("%s %r before login refused" % (module, opcode))
            return envelopes.result(seq, ret=envelopes.RET_NOT_LOGGED_IN)
        refusal = self.controls.take_refusal(opcode)
        if refusal is not None:
            self.log("%s %r refused (%d), as the test asked" % (module, opcode, refusal))
            return envelopes.result(seq, ret=refusal)
        try:
            return handler(self, request)
        except Refusal as refusal:
            self.log("%s %r refused (%d): %s" % (module, opcode, refusal.ret, refusal.reason))
            return envelopes.result(seq, ret=refusal.ret)
        except Exception:  # noqa: BLE001 - a request the handler cannot use keeps the connection
            self.log("%s %r failed; answered %d:\n%s" % (module, opcode, envelopes.RET_SERVER_BUSY, traceback.format_exc()))
            return envelopes.result(seq, ret=envelopes.RET_SERVER_BUSY)

    def send(self, message):
        if self._writer.is_closing():
            self.log("connection gone; not sent: %s" % json.dumps(masked(message), ensure_ascii=False))
            return
        self.log("answer %s" % json.dumps(masked(message), ensure_ascii=False))
        self._writer.write(encode_frame(encode_message(message)))

    def call_later(self, seconds, callback):
        asyncio.get_running_loop().call_later(seconds, callback)

    def close(self):
        """Drops the connection, as a failing network would."""
        self.log("dropped, as the test asked")
        self._writer.close()
