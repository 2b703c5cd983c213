// The settings store: finds the settings file from a bare name and a directory
// choice, and reads and writes integers and bracketed texts in it. Every call
// goes straight to the INI accessor; nothing is cached, except that between
// BeginUpdate and EndUpdate the accessor gathers the writes into one.
#pragma once

#include <cstdint>
#include <memory>

#include "Classes.h"
#include "IniFiles.h"

class TWinControl;

enum TIniTamoDefaultDir { ddApplication, ddWindows, ddNone };

class TIniTamo : public TComponent {
public:
    explicit TIniTamo(TComponent* AOwner);

    void Loaded() override;

    TIniTamoDefaultDir DefaultDir() const { return FDefaultDir; }
    // Re-resolves the path from FileName even when the value is unchanged.
    void SetDefaultDir(TIniTamoDefaultDir Value);

    // The name as last assigned, not resolved.
    const AnsiString& FileName() const { return FFileName; }
    void SetFileName(const AnsiString& Value);

    // The resolved path the accessor works on.
    const AnsiString& Path() const { return FIniFile->FileName(); }

    int32_t ReadInt(const AnsiString& Section, const AnsiString& Key, int32_t Default);
    void WriteInt(const AnsiString& Section, const AnsiString& Key, int32_t Value);
    AnsiString ReadText(const AnsiString& Section, const AnsiString& Key, const AnsiString& Default);
    void WriteText(const AnsiString& Section, const AnsiString& Key, const AnsiString& Value);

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
    std::unique_ptr<TIniFile> FIniFile;
    TIniTamoDefaultDir FDefaultDir;
    AnsiString FFileName;
};
