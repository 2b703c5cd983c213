/*
 * Turns design lengths at 96 dots per inch into lengths at the scaler's resolution, and scales
 * rectangles edge by edge.
 */
#include "Scaling.h"

int TScaler::Scale(int Design) const {
    const int Product = Design * FPixelsPerInch;
    // At 144 dots per inch, 3 gives 432 + 48 = 480, and 480 / 96 = 5; -3 gives -5.
    const int Half = Product < 0 ? -DesignPixelsPerInch / 2 : DesignPixelsPerInch / 2;
    return (Product + Half) / DesignPixelsPerInch;
}

TRect TScaler::Scale(const TRect& Design) const {
    return {Scale(Design.Left), Scale(Design.Top), Scale(Design.Right), Scale(Design.Bottom)};
}
