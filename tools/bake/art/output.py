"""The output folder, and the record of what was baked into it."""

import json

from .files import write_atomically

MANIFEST_NAME = ".art-manifest.json"


class OutputFolder:
    """Other tools write here too, so only files named in the manifest are ever removed."""

    def __init__(self, path):
        self._path = path
        try:
            self._records = json.loads((path / MANIFEST_NAME).read_bytes())
        except (OSError, ValueError):
            self._records = {}

    def is_current(self, address, digest):
        record = self._records.get(address)
        if record is None or record["digest"] != digest:
            return False
        return all((self._path / name).exists() for name in record["files"])

    def store(self, address, digest, files):
        self._remove(address)
        for name, content in files.items():
            write_atomically(self._path / name, content)
        self._records[address] = {"digest": digest, "files": list(files)}
        self._save()

    def keep_only(self, addresses):
        for address in self._records.keys() - addresses:
            self._remove(address)
            self._save()

    def _remove(self, address):
        for name in self._records.pop(address, {"files": []})["files"]:
            (self._path / name).unlink(missing_ok=True)

    def _save(self):
        write_atomically(self._path / MANIFEST_NAME, json.dumps(self._records, indent=1).encode())
