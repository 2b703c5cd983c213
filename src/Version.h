// One place for the version: the resource script and the code both read it.
#pragma once

#define QUONTA_VERSION_BINARY 1, 1, 0, 0
#define QUONTA_VERSION_TEXT "1.10"
