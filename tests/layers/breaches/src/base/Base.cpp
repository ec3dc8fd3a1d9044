#include "Base.h"
#include <QString>
