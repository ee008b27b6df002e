"""Request handlers, one module per server module. A handler takes the session
and the request and gives the answer to send back, or None; it may raise
common.Refusal to answer with an error code."""

from . import api, control, home_objects

MODULES = {
    "api": api.HANDLERS,
    "control": control.HANDLERS,
    "home_objects": home_objects.HANDLERS,
}

# Opcodes that a session may send before it logs in.
WITHOUT_LOGIN = api.WITHOUT_LOGIN


def find_handler(module, opcode):
    return MODULES.get(module, {}).get(opcode)
