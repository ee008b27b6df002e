"""The listening server: one Session per client connection, all on one asyncio
loop."""

import asyncio
import itertools

from .session import ServerState, Session
from .test_controls import TestControls

READ_CHUNK = 64 * 1024


class DevServer:
    def __init__(self, installation, log):
        self.state = ServerState(installation, TestControls())
        self.installation = installation
        self._log = log
        self._server = None
        self._address = None
        self._numbers = itertools.count(1)

    @property
    def sessions(self):
        return frozenset(self.state.sessions)

    async def start(self, host, port):
        """Starts listening; gives the port, which is chosen freely when 0."""
        self._server = await asyncio.start_server(self._serve, host, port)
        self._address = self._server.sockets[0].getsockname()[:2]
        return self._address[1]

    async def serve_forever(self):
        """Serves until cancelled; the listening may stop and resume meanwhile."""
        try:
            await asyncio.get_running_loop().create_future()
        finally:
            if self._server is not None:
                self._server.close()

    def stop_listening(self):
        """Closes the listening socket: connects are refused, as by a server
        that is down. Open connections stay."""
        if self._server is not None:
            self._server.close()
            self._server = None

    async def resume_listening(self):
        """Listens again on the same address."""
        if self._server is None:
            self._server = await asyncio.start_server(self._serve, *self._address)

    async def _serve(self, reader, writer):
        peer = writer.get_extra_info("peername")
        session = Session(self.state, writer, self._log, "client %d" % next(self._numbers))
        self.state.sessions.add(session)
        session.log("connected from %s:%s" % peer[:2])
        try:
            while True:
                data = await reader.read(READ_CHUNK)
                if not data:
                    break
                session.receive(data)
                await writer.drain()
        except (ConnectionError, asyncio.IncompleteReadError) as error:
            session.log("connection failed: %s" % error)
        except asyncio.CancelledError:
            # The server is stopping; the connection ends with it.
            pass
        finally:
            self.state.sessions.discard(session)
            session.log("closed")
            writer.close()
