"""Requests of the module "api"."""

import time

from .. import envelopes


def login(session, request):
    installation = session.installation
    account = installation.authenticate(request.get("userId"), request.get("password"))
    if account is None:
        session.log("login refused for %r" % (request.get("userId"),))
        return envelopes.result(request.get("seq"), ret=envelopes.RET_WRONG_LOGIN)
    session.user = account
    objects = [installation.account_record(account)]
    gateway = installation.record(account.gateway_id)
    if gateway is not None:
        objects.append(gateway)
    session.log("login of %r" % account.login_name)
    return envelopes.result(
        request.get("seq"),
        {
            "serverTime": int(time.time()),
            "gatewayMacAddr": account.gateway_id,
            "online": installation.gateway_online(account.gateway_id),
            "objects": objects,
        },
    )


HANDLERS = {
    "login": login,
}
