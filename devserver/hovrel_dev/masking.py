"""Secrets left out of what the server logs."""

SECRET_KEYS = frozenset({"password", "pass", "origin"})
MASK = "******"


def masked(value):
    """A copy of a JSON value with the value of every secret member masked, at
    any depth."""
    if isinstance(value, dict):
        return {key: MASK if key in SECRET_KEYS else masked(item) for key, item in value.items()}
    if isinstance(value, list):
        return [masked(item) for item in value]
    return value
