#include "app/shell/product.h"
