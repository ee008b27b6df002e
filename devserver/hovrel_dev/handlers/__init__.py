"""Request handlers, one module per server module. A handler takes the session
and the request and gives the answer to send back, or None."""

from . import api

MODULES = {
    "api": api.HANDLERS,
}


def find_handler(module, opcode):
    return MODULES.get(module, {}).get(opcode)
