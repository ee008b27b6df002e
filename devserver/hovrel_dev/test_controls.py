"""What a test asks of the server beyond the protocol: refuse the next login,
answer it without records, hold back an answer. The control channel (control_channel.py) sets these;
the sessions consult them."""

from collections import deque


class TestControls:
    def __init__(self):
        self._login_refusals = deque()
        self._delays = []
        self._bare_logins = 0
        self._refusals = []
        self._learning_failures = 0

    def refuse_next_login(self, ret):
        self._login_refusals.append(ret)

    def take_login_refusal(self):
        """The code to refuse this login with, or None."""
        return self._login_refusals.popleft() if self._login_refusals else None

    def answer_next_login_without_records(self):
        self._bare_logins += 1

    def take_login_without_records(self):
        """Whether this login's answer leaves its records out."""
        if self._bare_logins == 0:
            return False
        self._bare_logins -= 1
        return True

    def refuse_next(self, opcode, ret):
        """Answers the next request of `opcode` with the error code `ret`."""
        self._refusals.append((opcode, ret))

    def take_refusal(self, opcode):
        """The code to refuse this request with, or None."""
        for index, (wanted, ret) in enumerate(self._refusals):
            if wanted == opcode:
                del self._refusals[index]
                return ret
        return None

    def fail_next_learning(self):
        """The next IR learning reports a failure."""
        self._learning_failures += 1

    def take_learning_failure(self):
        """Whether this learning fails."""
        if self._learning_failures == 0:
            return False
        self._learning_failures -= 1
        return True

    def delay_next_answer(self, seconds, opcode=None):
        """Holds back the next answer (to `opcode`, or to anything) by `seconds`."""
        self._delays.append((opcode, seconds))

    def take_delay(self, opcode):
        """The seconds to hold back the answer to this opcode (0 for none)."""
        for index, (wanted, seconds) in enumerate(self._delays):
            if wanted is None or wanted == opcode:
                del self._delays[index]
                return seconds
        return 0
