"""Requests whose parameters the server cannot use are answered with an error
code, and the connection goes on."""

import asyncio
import json
import math
import os
import struct
import unittest
import zlib

from hovrel_dev import envelopes
from hovrel_dev.codec import decode_message
from hovrel_dev.framing import FrameReader, encode_frame
from hovrel_dev.handlers.common import Refusal, integer
from hovrel_dev.installation import Installation
from hovrel_dev.server import DevServer

DEMO_INSTALLATION = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "demo_installation.json")
SENDER = "owner-devserver-test"
ANSWER_TIMEOUT_S = 10


class IntegerParameterTest(unittest.TestCase):
    def test_values_that_are_no_whole_number_are_refused_with_the_busy_code(self):
        for value in (math.inf, -math.inf, math.nan, float("1e400"), 1.5, "3", True, None, [1]):
            with self.subTest(value=value):
                with self.assertRaises(Refusal) as caught:
                    integer({"v": value}, "v", 0, 1)
                self.assertEqual(caught.exception.ret, envelopes.RET_SERVER_BUSY)

    def test_whole_numbers_are_taken_within_the_bounds(self):
        self.assertEqual(integer({"v": 1.0}, "v", 0, 1), 1)
        self.assertEqual(integer({"v": 10**30}, "v"), 10**30)
        with self.assertRaises(Refusal):
            integer({"v": 10**30}, "v", 0, 1)


def _utf(text):
    raw = text.encode("utf-8")
    return struct.pack(">H", len(raw)) + raw


def _request_frame(module, text):
    """A multicast packet to `module` carrying the request's JSON text as is,
    so that it may hold what json.dumps never writes (1e400)."""
    data = zlib.compress(text.encode("utf-8"))
    return encode_frame(struct.pack(">BH", 2, 1) + _utf(module) + struct.pack(">I", len(data)) + data)


def _request_text(opcode, seq, parameters):
    return '{"opcode": "%s", "userId": "owner", "sender": "%s", "seq": %d, "result": true, %s}' % (
        opcode, SENDER, seq, parameters)


class UnusableParametersOverTheLinkTest(unittest.IsolatedAsyncioTestCase):
    async def asyncSetUp(self):
        self.server = DevServer(Installation.load(DEMO_INSTALLATION), lambda text: None)
        port = await self.server.start("127.0.0.1", 0)
        self.reader, self.writer = await asyncio.open_connection("127.0.0.1", port)
        self.frames = FrameReader()
        self.answers = []
        self.writer.write(encode_frame(struct.pack(">B", 1) + _utf(SENDER)))

    async def asyncTearDown(self):
        self.writer.close()
        await self.writer.wait_closed()
        self.server.stop_listening()

    async def ask(self, module, text):
        self.writer.write(_request_frame(module, text))
        await self.writer.drain()
        while not self.answers:
            data = await asyncio.wait_for(self.reader.read(65536), ANSWER_TIMEOUT_S)
            self.assertTrue(data, "the server closed the connection")
            self.answers += [decode_message(payload) for payload in self.frames.feed(data)]
        return self.answers.pop(0)

    async def test_each_unusable_value_gets_the_busy_code_and_the_next_request_its_answer(self):
        login = await self.ask("api", _request_text("login", 0, json.dumps({"password": "owner123"})[1:-1]))
        self.assertEqual(login["ret"], envelopes.RET_OK)
        seq = 1
        for value in ("Infinity", "-Infinity", "NaN", "1e400", "-1e400", "1" + "0" * 400):
            with self.subTest(value=value):
                answer = await self.ask("api", _request_text("timezone", seq, '"name": "Tokyo", "timezone": ' + value))
                self.assertEqual((answer["seq"], answer["ret"]), (seq, envelopes.RET_SERVER_BUSY))
                seq += 1
        usable = await self.ask("api", _request_text("timezone", seq, '"name": "Tokyo", "timezone": 9'))
        self.assertEqual((usable["seq"], usable["ret"]), (seq, envelopes.RET_OK))


if __name__ == "__main__":
    unittest.main()
