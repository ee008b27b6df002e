"""The simulated installation: accounts, their gateways and the records the
server holds, loaded from a fixture file. Requests change the records the way
the server would: every change raises the record's version by one."""

import copy
import hmac
import itertools
import json
from dataclasses import dataclass

ACCESSOR_TYPE_RELAY = 1
ACCESSOR_TYPE_AREA = 2
ACCESSOR_TYPE_SCENE = 3
ACCESSOR_TYPE_IR = 5
ACCESSOR_TYPE_NODE = 128
ACCESSOR_TYPE_GATEWAY = 129
ACCESSOR_TYPE_MOBILE_GROUP = 130
ACCESSOR_TYPE_ACCOUNT = 131
ACCESSOR_TYPE_SYSTEM_LOG = 132
ACCESSOR_TYPE_LOGS = 133
ACCESSOR_TYPE_NOTIFICATIONS = 134
ACCESSOR_TYPE_NOTIFICATION = 140
ACCESSOR_TYPE_NOTIFICATION_SETTINGS = 157
ACCESSOR_TYPE_SCHEDULE = 198
ACCESSOR_TYPE_MOBILE_SCENE = 199
ACCESSOR_TYPE_REMOTER = 213
ACCESSOR_TYPE_REMOTER_FAVORITE = 214
ACCESSOR_TYPE_REMOTER_CUSTOM = 216
ACCESSOR_TYPE_IR_LOG = 217
ACCESSOR_TYPE_ALARM = 218
ACCESSOR_TYPE_IR_STAND_OVER = 219
ACCESSOR_TYPE_IR_STAND_OVERS = 220
ACCESSOR_TYPE_ALARM_ACTION = 221

# Record keys that hold secrets: never sent to a client.
SECRET_RECORD_KEYS = ("password", "followPassword")


class FixtureError(ValueError):
    """A fixture file that does not describe an installation."""


@dataclass
class Account:
    login_name: str
    password: str
    account_type: int
    gateway_id: str


class Installation:
    def __init__(self, accounts, records):
        self._accounts = {account.login_name: account for account in accounts}
        self._records = records
        self._numbers = itertools.count(1)

    @classmethod
    def load(cls, path):
        try:
            with open(path, encoding="utf-8") as handle:
                fixture = json.load(handle)
            accounts = [
                Account(
                    login_name=str(entry["loginName"]),
                    password=str(entry["password"]),
                    account_type=int(entry.get("accountType", 0)),
                    gateway_id=str(entry["gatewayMacAddr"]),
                )
                for entry in fixture["accounts"]
            ]
            records = {}
            for record in fixture.get("records", []):
                if not isinstance(record, dict) or "id" not in record or "accessorType" not in record:
                    raise FixtureError("a record needs an id and an accessorType: %r" % (record,))
                records[str(record["id"])] = record
        except (OSError, ValueError, KeyError, TypeError) as error:
            raise FixtureError("%s: %s" % (path, error)) from None
        return cls(accounts, records)

    # --- Accounts ---

    def authenticate(self, login_name, password):
        """The account when the name and password match, else None."""
        account = self._accounts.get(login_name)
        if account is None or not isinstance(password, str):
            return None
        if not hmac.compare_digest(account.password.encode("utf-8"), password.encode("utf-8")):
            return None
        return account

    def account(self, login_name):
        return self._accounts.get(login_name)

    def add_account(self, login_name, password, gateway_id, account_type=0):
        account = Account(login_name, password, account_type, gateway_id)
        self._accounts[login_name] = account
        return account

    def remove_account(self, login_name):
        self._accounts.pop(login_name, None)

    def account_record(self, account):
        """The account's record: the fixture's, with the login fields filled in.
        The password never leaves the server."""
        record = self._records.setdefault(account.login_name, {"id": account.login_name, "version": 1})
        record.update(
            {
                "accessorType": ACCESSOR_TYPE_ACCOUNT,
                "id": account.login_name,
                "accountType": account.account_type,
                "gatewayMacAddr": account.gateway_id,
            }
        )
        record.setdefault("version", 1)
        return self.record(account.login_name)

    # --- Records ---

    def record(self, record_id):
        """A copy of the record with this id, as a client may see it, or None."""
        record = self._records.get(record_id)
        if record is None:
            return None
        shown = copy.deepcopy(record)
        for key in SECRET_RECORD_KEYS:
            shown.pop(key, None)
        return shown

    def find(self, record_id, *accessor_types):
        """The stored record (not a copy) when it exists, is not erased and has
        one of the given types (any type when none is given), else None."""
        record = self._records.get(record_id) if isinstance(record_id, str) else None
        if record is None or record.get("erased"):
            return None
        if accessor_types and record.get("accessorType") not in accessor_types:
            return None
        return record

    def change(self, record_id, **values):
        """Sets the values on the stored record and raises its version; gives
        the client's copy."""
        record = self._records[record_id]
        record.update(values)
        record["version"] = int(record.get("version", 0)) + 1
        return self.record(record_id)

    def touch(self, record_id):
        """Raises the version of a record changed in place; gives the client's copy."""
        return self.change(record_id)

    def create(self, record):
        """Stores a new record; gives the client's copy. It replaces a record of
        the same id (such as an erased one) with the next version, else it
        starts at version 1."""
        record = dict(record)
        previous = self._records.get(record["id"])
        record["version"] = int(previous.get("version", 0)) + 1 if previous else 1
        self._records[record["id"]] = record
        return self.record(record["id"])

    def erase(self, record_id):
        """Marks a record deleted; gives the client's copy."""
        return self.change(record_id, erased=True)

    def erase_member(self, owner_id, field, member_id):
        """Marks a record deleted and drops its id from the list `field` of the
        record that owns it; gives the client's copies of both."""
        members = [entry for entry in self._records[owner_id].get(field, []) if entry != member_id]
        return [self.erase(member_id), self.change(owner_id, **{field: members})]

    def new_id(self, prefix):
        """An id that no record has yet."""
        while True:
            candidate = "%s_%d" % (prefix, next(self._numbers))
            if candidate not in self._records:
                return candidate

    def gateway_online(self, gateway_id):
        gateway = self._records.get(gateway_id)
        return bool(gateway.get("online", True)) if gateway else False
