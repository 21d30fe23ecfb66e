#include "mem/Malloc.h"
