#!/usr/bin/env python3
"""The development server: plays the cloud server for the phone client on a
loopback port, answering from a demo installation.

    python3 devserver/devserver.py [--port 9000] [--installation FILE] [--control-port N]

With --port 0 it picks a free port. Once it listens it prints one line,
"devserver listening on HOST:PORT", to standard output; it logs what it
receives to standard error, passwords masked. It stops on SIGINT or SIGTERM.

With --control-port (0 picks a free one) it also opens the test control
channel (hovrel_dev/control_channel.py) and, before the listening line,
prints "devserver control on HOST:PORT".
"""

import argparse
import asyncio
import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hovrel_dev.control_channel import ControlChannel  # noqa: E402
from hovrel_dev.installation import FixtureError, Installation  # noqa: E402
from hovrel_dev.server import DevServer  # noqa: E402

DEFAULT_INSTALLATION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo_installation.json")
LOOPBACK_HOSTS = ("127.0.0.1", "localhost", "::1")


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Development server for the phone client.")
    parser.add_argument("--host", default="127.0.0.1", choices=LOOPBACK_HOSTS, help="loopback address to listen on")
    parser.add_argument("--port", type=int, default=9000, help="port to listen on; 0 picks a free one")
    parser.add_argument("--installation", default=DEFAULT_INSTALLATION, help="the demo installation's fixture file")
    parser.add_argument("--control-port", type=int, default=None, help="port of the test control channel; 0 picks a free one")
    arguments = parser.parse_args(argv)
    for name, port in (("--port", arguments.port), ("--control-port", arguments.control_port)):
        if port is not None and not 0 <= port <= 65535:
            parser.error("%s must be between 0 and 65535" % name)
    return arguments


def log(text):
    print("devserver: " + text, file=sys.stderr, flush=True)


async def run(arguments):
    installation = Installation.load(arguments.installation)
    server = DevServer(installation, log)
    if arguments.control_port is not None:
        control_port = await ControlChannel(server.state, log, server).start(arguments.host, arguments.control_port)
        print("devserver control on %s:%d" % (arguments.host, control_port), flush=True)
    port = await server.start(arguments.host, arguments.port)
    print("devserver listening on %s:%d" % (arguments.host, port), flush=True)
    loop = asyncio.get_running_loop()
    serving = asyncio.ensure_future(server.serve_forever())
    for signum in (signal.SIGINT, signal.SIGTERM):
        loop.add_signal_handler(signum, serving.cancel)
    try:
        await serving
    except asyncio.CancelledError:
        pass


def main(argv=None):
    arguments = parse_arguments(sys.argv[1:] if argv is None else argv)
    try:
        asyncio.run(run(arguments))
    except FixtureError as error:
        log("cannot load the installation: %s" % error)
        return 2
    except OSError as error:
        log("cannot listen on %s:%d: %s" % (arguments.host, arguments.port, error))
        return 1
    log("stopped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
