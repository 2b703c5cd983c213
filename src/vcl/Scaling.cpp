#include "Scaling.h"

int TScaler::Scale(int Design) const {
    const int Product = Design * FPixelsPerInch;
    const int Half = Product < 0 ? -DesignPixelsPerInch / 2 : DesignPixelsPerInch / 2;
    return (Product + Half) / DesignPixelsPerInch;
}
