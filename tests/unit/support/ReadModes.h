// Reads made twice over: value by value, and in one look at the file
// (BeginRead), which must answer exactly as the platform does.
#pragma once

namespace IniTest {

enum class ReadMode { ValueByValue, OneLook };
const ReadMode BothModes[] = {ReadMode::ValueByValue, ReadMode::OneLook};

// One look at the file for as long as it lives, in ReadMode::OneLook; for
// the accessor and the settings store alike.
template <class TReader>
class TLook {
public:
    TLook(TReader& Reader, ReadMode Mode) : FReader(Reader), FOn(Mode == ReadMode::OneLook) {
        if (FOn) FReader.BeginRead();
    }
    ~TLook() {
        if (FOn) FReader.EndRead();
    }
    TLook(const TLook&) = delete;
    TLook& operator=(const TLook&) = delete;
    const char* Name() const { return FOn ? " (in one look)" : ""; }

private:
    TReader& FReader;
    bool FOn;
};

}  // namespace IniTest
