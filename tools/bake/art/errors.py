"""The one kind of failure that the baker reports to artists."""


class ArtError(Exception):
    """A fault in the art sources; the message says where it is."""
