"""The test control channel: a second loopback port on which a test sends one
JSON command per line and reads one JSON reply per line.

    {"command": "drop"}                                  close every client connection
    {"command": "restart"}                               forget every login and close every connection,
                                                         as a restart of the server does
    {"command": "refuse_connections", "refuse": true}    refuse new connections (false: accept them again)
    {"command": "login_without_records"}                 answer the next login without records, so that
                                                         the client reads them afterwards
    {"command": "refuse_login", "ret": -14}              answer the next login with that code
    {"command": "delay", "ms": 500, "opcode": "login"}   hold back the next answer (to that opcode)
    {"command": "refuse", "opcode": "ir_learn", "ret": -16}
                                                         answer the next request of that opcode with that code
    {"command": "fail_next_learning"}                    the next IR learning reports "successed" -1
    {"command": "event", "type": "device_press", "fields": {"deviceId": "..."}, "objects": [...]}
                                                         send an event to every logged-in client (such as
                                                         "ir_press" with "irId": a controller's key pressed)
    {"command": "requests"}                              the requests received so far, masked
    {"command": "message", "account": "owner", "type": "login", "content": {}}
                                                         a new unread message of the account
    {"command": "alarm_hit", "alarmId": "...", "nodeId": "..."}
                                                         a detector hit of the alarm
    {"command": "stay", "gateway": "...", "nodeId": "...", "delay": 600}
                                                         a stay reported by an IR presence switch
The additions take "time" (server seconds, by default now) and reach the
clients logged in to the account or gateway they concern as pushed records.

Every reply has "ok"; a failed command has "error" too."""

import asyncio
import json

from . import envelopes, history
from .handlers.common import now

MAX_COMMAND_LENGTH = 1024 * 1024


class CommandError(ValueError):
    """A command that cannot be carried out."""


class ControlChannel:
    def __init__(self, state, log, listener=None):
        """`listener` is the DevServer whose listening "refuse_connections" stops."""
        self._state = state
        self._log = log
        self._listener = listener
        self._server = None
        self._commands = {
            "drop": self._drop,
            "restart": self._restart,
            "refuse_connections": self._refuse_connections,
            "login_without_records": self._login_without_records,
            "refuse_login": self._refuse_login,
            "delay": self._delay,
            "refuse": self._refuse,
            "fail_next_learning": self._fail_next_learning,
            "event": self._event,
            "requests": self._requests,
            "message": self._message,
            "alarm_hit": self._alarm_hit,
            "stay": self._stay,
        }

    async def start(self, host, port):
        self._server = await asyncio.start_server(self._serve, host, port, limit=MAX_COMMAND_LENGTH)
        return self._server.sockets[0].getsockname()[1]

    async def _serve(self, reader, writer):
        try:
            while True:
                line = await reader.readline()
                if not line:
                    break
                reply = await self.run(line)
                writer.write((json.dumps(reply, ensure_ascii=False) + "\n").encode("utf-8"))
                await writer.drain()
        except (ConnectionError, ValueError) as error:
            self._log("control: connection failed: %s" % error)
        finally:
            writer.close()

    async def run(self, line):
        try:
            command = json.loads(line.decode("utf-8"))
            if not isinstance(command, dict) or command.get("command") not in self._commands:
                raise CommandError("unknown command")
            self._log("control: %s" % json.dumps(command, ensure_ascii=False))
            reply = self._commands[command["command"]](command)
            if asyncio.iscoroutine(reply):
                reply = await reply
            reply["ok"] = True
            return reply
        except (UnicodeDecodeError, json.JSONDecodeError, CommandError, history.HistoryError, KeyError, TypeError) as error:
            self._log("control: refused %r: %s" % (line[:200], error))
            return {"ok": False, "error": str(error)}

    def _drop(self, command):
        sessions = list(self._state.sessions)
        for session in sessions:
            session.close()
        return {"dropped": len(sessions)}

    def _restart(self, command):
        self._state.logins.clear()
        return self._drop(command)

    async def _refuse_connections(self, command):
        refuse = command["refuse"]
        if not isinstance(refuse, bool):
            raise CommandError("refuse must be true or false")
        if self._listener is None:
            raise CommandError("no listener to control")
        if refuse:
            self._listener.stop_listening()
        else:
            await self._listener.resume_listening()
        return {}

    def _login_without_records(self, command):
        self._state.controls.answer_next_login_without_records()
        return {}

    def _refuse_login(self, command):
        ret = command["ret"]
        if not isinstance(ret, int) or isinstance(ret, bool):
            raise CommandError("ret must be a whole number")
        self._state.controls.refuse_next_login(ret)
        return {}

    def _delay(self, command):
        milliseconds = command["ms"]
        if not isinstance(milliseconds, (int, float)) or milliseconds < 0:
            raise CommandError("ms must be a number from 0")
        self._state.controls.delay_next_answer(milliseconds / 1000, command.get("opcode"))
        return {}

    def _refuse(self, command):
        opcode, ret = command["opcode"], command["ret"]
        if not isinstance(opcode, str) or not isinstance(ret, int) or isinstance(ret, bool):
            raise CommandError("refuse needs an opcode and a whole-number ret")
        self._state.controls.refuse_next(opcode, ret)
        return {}

    def _fail_next_learning(self, command):
        self._state.controls.fail_next_learning()
        return {}

    def _event(self, command):
        fields = command.get("fields", {})
        objects = command.get("objects")
        if not isinstance(command["type"], str) or not isinstance(fields, dict):
            raise CommandError("an event needs a type and an object of fields")
        data = {"objects": objects} if isinstance(objects, list) else None
        event = envelopes.event(command["type"], data, **fields)
        receivers = [session for session in self._state.sessions if session.user is not None]
        for session in receivers:
            session.send(event)
        return {"sent": len(receivers)}

    def _requests(self, command):
        return {"requests": [dict(request, module=module) for module, request in self._state.history]}

    def _message(self, command):
        account = _text(command, "account")
        content = command.get("content", {})
        if not isinstance(content, dict):
            raise CommandError("content must be an object")
        changed = history.add_message(self._state.installation, account, _text(command, "type"), content, _time(command))
        return {"sent": self._push(changed, lambda user: user.login_name == account)}

    def _alarm_hit(self, command):
        changed, gateway_id = history.add_alarm_hit(
            self._state.installation, _text(command, "alarmId"), _text(command, "nodeId"), _time(command)
        )
        return {"sent": self._push(changed, lambda user: user.gateway_id == gateway_id)}

    def _stay(self, command):
        gateway_id = _text(command, "gateway")
        delay = command["delay"]
        if not isinstance(delay, int) or isinstance(delay, bool) or delay < 0:
            raise CommandError("delay must be a whole number of seconds from 0")
        changed = history.add_stay(self._state.installation, gateway_id, _text(command, "nodeId"), delay, _time(command))
        return {"sent": self._push(changed, lambda user: user.gateway_id == gateway_id)}

    def _push(self, records, concerns):
        """Sends the records to every session logged in to what they concern."""
        receivers = [session for session in self._state.sessions if session.user is not None and concerns(session.user)]
        for session in receivers:
            session.send(envelopes.pushed(records))
        return len(receivers)


def _text(command, key):
    value = command[key]
    if not isinstance(value, str) or not value:
        raise CommandError("%s must be a non-empty text" % key)
    return value


def _time(command):
    value = command.get("time", now())
    if not isinstance(value, int) or isinstance(value, bool):
        raise CommandError("time must be whole server seconds")
    return value
