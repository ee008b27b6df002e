"""The simulated installation: accounts, their gateways and the records the
server holds, loaded from a fixture file."""

import copy
import hmac
import json
from dataclasses import dataclass

ACCESSOR_TYPE_GATEWAY = 129
ACCESSOR_TYPE_ACCOUNT = 131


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

    def authenticate(self, login_name, password):
        """The account when the name and password match, else None."""
        account = self._accounts.get(login_name)
        if account is None or not isinstance(password, str):
            return None
        if not hmac.compare_digest(account.password.encode("utf-8"), password.encode("utf-8")):
            return None
        return account

    def record(self, record_id):
        """A copy of the record with this id, or None."""
        record = self._records.get(record_id)
        return copy.deepcopy(record) if record is not None else None

    def gateway_online(self, gateway_id):
        gateway = self._records.get(gateway_id)
        return bool(gateway.get("online", True)) if gateway else False

    def account_record(self, account):
        """The account's record: the fixture's, with the login fields filled in.
        The password never leaves the server."""
        record = self.record(account.login_name) or {}
        record.update(
            {
                "accessorType": ACCESSOR_TYPE_ACCOUNT,
                "id": account.login_name,
                "accountType": account.account_type,
                "gatewayMacAddr": account.gateway_id,
            }
        )
        record.setdefault("version", 1)
        record.pop("password", None)
        return record
