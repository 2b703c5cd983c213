// The INI-file accessor: single values of one file, read and written through the
// platform's private-profile functions (on the host, through our own reader).
#pragma once

#include <cstdint>
#include <string>

#include "Classes.h"
#include "Texts.h"

// Size of the buffer the string read fills, terminating NUL included.
constexpr unsigned IniReadBufferSize = 1024;

// One value written: the last of a batch, which the replacement hands to the
// platform's own write function once more (see IniReplaceFile).
struct TIniEntry {
    AnsiString Section;
    AnsiString Key;
    AnsiString Value;
};

// Whether the private-profile functions, which take ANSI names, can name the
// file at Path: its ANSI form names the same file.
bool ProfileNames(const TText& Path);

class TIniFile : public TObject {
public:
    // Only remembers the path; no file is opened or created here. A path that
    // the ANSI code page cannot name (a folder beyond it) is read and written
    // by our own INI engine through the wide file functions, by the same rules.
    explicit TIniFile(const AnsiString& FileName) : TIniFile(TText::FromAnsi(FileName)) {}
    explicit TIniFile(const TText& Path);

    // The path's ANSI form, and the path whole.
    const AnsiString& FileName() const { return FPath.Ansi(); }
    const TText& Path() const { return FPath; }

    // The value of Ident in Section, at most BufferSize - 1 bytes; Default when
    // the file, the section or the key is absent. A key present with nothing
    // after "=" yields the empty text.
    AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default,
                          size_t BufferSize = IniReadBufferSize) const;
    // Raises Exception naming the path when the platform refuses the write.
    void WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value);
    // Takes Ident out of Section, and the section out of the file when no
    // entry is left in it; a key that is not there changes nothing, and no
    // file is made. Raises Exception naming the path when the platform
    // refuses the change.
    void DeleteKey(const AnsiString& Section, const AnsiString& Ident);

    int32_t ReadInteger(const AnsiString& Section, const AnsiString& Ident, int32_t Default) const;
    void WriteInteger(const AnsiString& Section, const AnsiString& Ident, int32_t Value);

    // Many reads from one look at the file: from BeginRead to EndRead, reads
    // answer from the file's bytes as BeginRead found them, by the rules the
    // platform's profile functions follow (IniText.h), instead of asking the
    // platform once per value; a missing or unreadable file reads as empty,
    // as it does value by value. A file that starts with a byte-order mark is
    // still read value by value: the profile functions convert its text.
    void BeginRead();
    void EndRead();

    // Many writes as one: from BeginUpdate on, writes edit a copy of the file
    // held in memory, by the rules the platform's profile functions follow, and
    // reads see them; EndUpdate puts the result on disk in one step, so that the
    // file is at every moment either the old one or the new one, whole. A file
    // that exists but cannot be read makes the first write of the batch raise.
    void BeginUpdate();
    // Writes the batch: a new file beside the old one, flushed, then renamed
    // over it. Where no file can be made beside it, the old file is rewritten
    // in place. Raises Exception naming the path when neither works, and the
    // file then stays exactly as it was. Ends the batch either way.
    void EndUpdate();
    // Drops the batch unwritten.
    void CancelUpdate();
    bool Updating() const { return FUpdating; }

private:
    // The platform's write of one value; false when it was refused.
    bool StoreString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value);
    // The platform's removal of one key (see DeleteKey); false when refused.
    bool RemoveString(const AnsiString& Section, const AnsiString& Ident);
    // The platform's read of one value (see ReadString).
    AnsiString ReadProfileString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default,
                                 size_t BufferSize) const;
    // Where the profile functions cannot name the file (and on the host): the
    // whole file with Entry stored, or taken out (Removal), by the engine, and
    // put in place as a batch's end does. A removal of nothing writes nothing.
    bool EditWhole(const TIniEntry& Entry, bool Removal);

    TText FPath;
    bool FByName;  // the profile functions can name the file
    bool FUpdating = false;
    bool FReading = false;
    bool FUnreadable = false;  // the batch found the file but could not read it
    bool FChanged = false;
    std::string FText;  // the file as the batch has made it
    TIniEntry FLast;    // the batch's last write
};

// The whole file's bytes, as a batch starts from them.
enum class TIniLoad { Loaded, Missing, Failed };
TIniLoad IniLoadFile(const TText& Path, std::string& Text);

// How a file replaced through a new file beside it came off.
enum class TIniReplace {
    Replaced,  // the new bytes are in place, flushed, with the old file's attributes
    NoRoom,    // no file could be made beside it; nothing was changed
    Failed,    // anything else; the old file is as it was
};
// Text is the file as the INI engine edits it, by the rules of the Windows
// profile functions. Before the new file is flushed, the platform's own write
// function stores Last in it again: where the profile functions write a whole
// file afresh in a form of their own (Wine's), the file thus takes that form,
// exactly as the writes one by one would have left it; where they edit in
// place (Windows), nothing changes.
// A Last without a section (a batch that only took keys out), or a path the
// profile functions cannot name, is not stored again: the file keeps the
// engine's form.
TIniReplace IniReplaceFile(const TText& Path, const std::string& Text, const TIniEntry& Last);
// The fallback: the existing file's bytes overwritten where they lie, then
// Last stored again as above.
bool IniRewriteInPlace(const TText& Path, const std::string& Text, const TIniEntry& Last);

// The name of the new file a replacement writes before it renames it: beside
// the settings file, and never read as settings. One left behind by a program
// that was killed is simply written over by the next replacement.
TText IniNewFilePath(const TText& Path);
inline AnsiString IniNewFilePath(const AnsiString& Path) { return IniNewFilePath(TText::FromAnsi(Path)).Ansi(); }

// The integer rules of the accessor: leading spaces, then an optional sign and
// decimal digits that fit 32 bits signed, or "$" and hexadecimal digits that fit
// 32 bits (two's complement). False, Value untouched, for anything else.
bool IniTextToInt(const AnsiString& Text, int32_t& Value);

// Text as WriteString stores it: a line break in a name or a value would end
// the line early and start an entry of its own, so each CR and LF becomes a space.
AnsiString IniSingleLine(const AnsiString& Text);
