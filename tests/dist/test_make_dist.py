"""The zip for Windows users: what it holds, and the same bytes every time."""
import hashlib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "make-dist.py")


class MakeDist(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        for folder, name, data in [("win32", "quonta.exe", b"MZ32"), ("win64", "quonta64.exe", b"MZ64"),
                                   ("win32", "quonta.hlp", b"?_\x03\x00"),
                                   ("win32", "quonta.html", "<!DOCTYPE html>ヘルプ".encode("utf-8"))]:
            os.makedirs(os.path.join(self.root, "build", folder), exist_ok=True)
            with open(os.path.join(self.root, "build", folder, name), "wb") as f:
                f.write(data)
        for part in ("src", "dist"):
            os.makedirs(os.path.join(self.root, part))
        shutil.copy(os.path.join(ROOT, "src", "Version.h"), os.path.join(self.root, "src"))
        shutil.copy(os.path.join(ROOT, "dist", "readme.txt"), os.path.join(self.root, "dist"))

    def tearDown(self):
        shutil.rmtree(self.root)

    def make(self, name, epoch=None):
        out = os.path.join(self.root, "out", name)
        env = dict(os.environ)
        env.pop("SOURCE_DATE_EPOCH", None)
        if epoch is not None:
            env["SOURCE_DATE_EPOCH"] = str(epoch)
        subprocess.run([sys.executable, SCRIPT, self.root, out], check=True, env=env, stdout=subprocess.DEVNULL)
        with open(out, "rb") as f:
            return f.read()

    def test_the_same_sources_give_the_same_bytes(self):
        first = self.make("a.zip")
        os.utime(os.path.join(self.root, "build", "win32", "quonta.exe"), (1, 1))
        self.assertEqual(first, self.make("b.zip"), "a file's own time must not reach the zip")
        self.assertNotEqual(first, self.make("c.zip", epoch=1700000000), "SOURCE_DATE_EPOCH sets the time")

    def test_both_programs_both_helps_readme_and_their_sums(self):
        z = zipfile.ZipFile(io.BytesIO(self.make("a.zip")))
        version = open(os.path.join(ROOT, "src", "Version.h")).read().split('QUONTA_VERSION_TEXT "')[1].split('"')[0]
        folder = "quonta-%s/" % version
        self.assertEqual(z.namelist(), [folder + n for n in
                                        ("quonta.exe", "quonta64.exe", "quonta.hlp", "quonta.html", "readme.txt",
                                         "SHA256SUMS.txt")])
        self.assertEqual(z.read(folder + "quonta64.exe"), b"MZ64")
        self.assertEqual(z.read(folder + "quonta.html"), "<!DOCTYPE html>ヘルプ".encode("utf-8"), "the page as built")
        readme = z.read(folder + "readme.txt")
        self.assertTrue(readme.startswith(b"\xef\xbb\xbf"), "Notepad tells UTF-8 by its mark")
        self.assertNotIn(b"\n", readme.replace(b"\r\n", b""), "every line ends in CR LF")
        text = readme.decode("utf-8-sig")
        for word in ("quonta.ini", "quonta64.ini", "Program Files", "quonta.hlp", "quonta.html", "Windows 10", version):
            self.assertIn(word, text)
        sums = z.read(folder + "SHA256SUMS.txt").decode("ascii").splitlines()
        self.assertEqual(len(sums), 5)
        for line in sums:
            digest, name = line.split(" *")
            self.assertEqual(digest, hashlib.sha256(z.read(folder + name)).hexdigest(), name)
        for info in z.infolist():
            self.assertEqual(info.date_time, (1980, 1, 1, 0, 0, 0))


if __name__ == "__main__":
    unittest.main()
