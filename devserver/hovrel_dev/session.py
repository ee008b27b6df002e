"""One client connection: its frames, its register id and its requests."""

import json

from . import envelopes
from .codec import MessageError, decode_message, encode_message
from .framing import FrameReader, encode_frame
from .handlers import find_handler
from .masking import masked
from .packets import BroadcastPacket, MulticastPacket, PacketError, RegisterPacket, parse_packet


class Session:
    def __init__(self, installation, writer, log, name):
        self.installation = installation
        self.register_id = None
        # The account logged in on this connection, or None.
        self.user = None
        self._writer = writer
        self._log = log
        self._name = name
        self._reader = FrameReader(on_oversized=lambda length: self.log("skipping a frame of %d bytes" % length))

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
        self.log("%s %s" % (module, json.dumps(masked(request), ensure_ascii=False)))
        if self.register_id is None:
            self.log("request before the register packet dropped")
            return
        if request.get("sender") != self.register_id:
            self.log("request from sender %r on the connection of %r dropped" % (request.get("sender"), self.register_id))
            return
        opcode = request.get("opcode")
        handler = find_handler(module, opcode)
        if handler is None:
            self.log("no handler for %s %r" % (module, opcode))
            answer = envelopes.result(request.get("seq"), ret=envelopes.RET_SERVER_BUSY)
        else:
            answer = handler(self, request)
        if answer is not None:
            self.send(answer)

    def send(self, message):
        self.log("answer %s" % json.dumps(masked(message), ensure_ascii=False))
        self._writer.write(encode_frame(encode_message(message)))
