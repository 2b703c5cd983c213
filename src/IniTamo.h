// The settings store: finds the settings file from a bare name and a directory
// choice, and reads and writes integers and bracketed texts in it. Every call
// goes straight to the INI accessor; nothing is cached, except that between
// BeginUpdate and EndUpdate the accessor gathers the writes into one.
#pragma once

#include <cstdint>
#include <memory>

#include "Classes.h"
#include "IniFiles.h"
#include "Texts.h"

class TWinControl;

enum TIniTamoDefaultDir { ddApplication, ddWindows, ddNone };

class TIniTamo : public TComponent {
public:
    explicit TIniTamo(TComponent* AOwner);

    void Loaded() override;

    TIniTamoDefaultDir DefaultDir() const { return FDefaultDir; }
    // Re-resolves the path from FileName even when the value is unchanged.
    void SetDefaultDir(TIniTamoDefaultDir Value);

    // The name as last assigned, not resolved (its ANSI form where the
    // after-load step gave it a name beyond the code page).
    const AnsiString& FileName() const { return FFileName.Ansi(); }
    void SetFileName(const AnsiString& Value) { SetFileNameText(TText::FromAnsi(Value)); }

    // The resolved path the accessor works on: its ANSI form, and whole.
    const AnsiString& Path() const { return FIniFile->FileName(); }
    const TText& PathText() const { return FIniFile->Path(); }

    int32_t ReadInt(const AnsiString& Section, const AnsiString& Key, int32_t Default);
    void WriteInt(const AnsiString& Section, const AnsiString& Key, int32_t Value);
    AnsiString ReadText(const AnsiString& Section, const AnsiString& Key, const AnsiString& Default);
    void WriteText(const AnsiString& Section, const AnsiString& Key, const AnsiString& Value);
    // Removes the key, and its section once it holds no entry (TIniFile::DeleteKey).
    void DeleteKey(const AnsiString& Section, const AnsiString& Key) { FIniFile->DeleteKey(Section, Key); }

    // A text that may lie beyond the ANSI code page (IniWhole.h): the old key
    // holds its ANSI form, which WriteText writes as ever, and where the code
    // page cannot hold it, WholeSection(Section) holds it whole. ReadWholeText gives
    // the whole text when its entry reads and the ANSI text recorded in it
    // still equals the old key's; otherwise the old key as ReadText reads it.
    TText ReadWholeText(const AnsiString& Section, const AnsiString& Key, const AnsiString& Default);
    // Once the old key holds Value's ANSI form: the whole entry written where
    // Value needs one, taken out where it does not.
    void WriteWholeEntry(const AnsiString& Section, const AnsiString& Key, const TText& Value);

    // A form's placement in eight integer keys Prefix + ".Flags" ... ".YSize";
    // a missing or unreadable key keeps the window's own value. The file gives
    // the show state and where the window goes, never its size: the restored
    // rectangle keeps the window's own width and height at its resolution
    // (a file written at another one, or by an older Quonta, would otherwise
    // shrink or stretch it). The save writes the whole rectangle, as ever.
    void LoadPlacement(const AnsiString& Section, const AnsiString& Prefix, TWinControl* Form);
    void SavePlacement(const AnsiString& Section, const AnsiString& Prefix, TWinControl* Form);

    // The writes in between reach the file together, in one replacement of the
    // whole file (TIniFile::BeginUpdate). EndUpdate raises the write error when
    // the file cannot be written, and the file then stays as it was.
    // Assigning FileName or DefaultDir drops a batch unwritten.
    // The reads in between answer from one look at the file (TIniFile::BeginRead).
    void BeginRead() { FIniFile->BeginRead(); }
    void EndRead() { FIniFile->EndRead(); }
    void BeginUpdate() { FIniFile->BeginUpdate(); }
    void EndUpdate() { FIniFile->EndUpdate(); }
    void CancelUpdate() { FIniFile->CancelUpdate(); }

private:
    void SetFileNameText(const TText& Value);

    std::unique_ptr<TIniFile> FIniFile;
    TIniTamoDefaultDir FDefaultDir;
    TText FFileName;
};
