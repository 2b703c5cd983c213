/*
 * Saves and restores a window's placement as eight integer keys. The Keys table pairs each key
 * suffix with the placement member it holds, and both operations walk it in the same order.
 * LoadPlacement reads every key over the window's current placement, with the current member value
 * as each default. It then restores the window's own width and height from the loaded left and top
 * edges. SavePlacement writes all eight members, including the right and bottom edges.
 */
#include "Controls.h"
#include "IniTamo.h"

namespace {

// The members saved, in the order both operations handle them.
struct PlacementKey {
    const char* Suffix;
    int32_t TWindowPlacement::*Field;
    int32_t TPoint::*Point;
    int32_t TRect::*Edge;
};

int32_t& Member(TWindowPlacement& P, const PlacementKey& K) {
    // Exactly one pointer is set per key: a direct field, a point in MaxPosition, or else an edge
    // of NormalPosition.
    if (K.Field) return P.*K.Field;
    if (K.Point) return P.MaxPosition.*K.Point;
    return P.NormalPosition.*K.Edge;
}

const PlacementKey Keys[] = {
    {".Flags", &TWindowPlacement::Flags, nullptr, nullptr},
    {".Show", &TWindowPlacement::ShowCmd, nullptr, nullptr},
    {".MaxX", nullptr, &TPoint::X, nullptr},
    {".MaxY", nullptr, &TPoint::Y, nullptr},
    {".X", nullptr, nullptr, &TRect::Left},
    {".Y", nullptr, nullptr, &TRect::Top},
    {".XSize", nullptr, nullptr, &TRect::Right},
    {".YSize", nullptr, nullptr, &TRect::Bottom},
};

}  // namespace

void TIniTamo::LoadPlacement(const AnsiString& Section, const AnsiString& Prefix, TWinControl* Form) {
    TWindowPlacement P = Form->Placement();
    const int32_t Width = P.NormalPosition.Width(), Height = P.NormalPosition.Height();
    for (const PlacementKey& K : Keys) Member(P, K) = ReadInt(Section, Prefix + K.Suffix, Member(P, K));
    // For example, a window at 100,100,500,400 whose file gives X = 50 and Y = 60 lands at
    // 50,60,450,360, whatever XSize and YSize say.
    P.NormalPosition.Right = P.NormalPosition.Left + Width;
    P.NormalPosition.Bottom = P.NormalPosition.Top + Height;
    Form->SetPlacement(P);
}

void TIniTamo::SavePlacement(const AnsiString& Section, const AnsiString& Prefix, TWinControl* Form) {
    TWindowPlacement P = Form->Placement();
    for (const PlacementKey& K : Keys) WriteInt(Section, Prefix + K.Suffix, Member(P, K));
}
