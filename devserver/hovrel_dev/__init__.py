"""The development server: plays the relay and the cloud server on loopback."""
