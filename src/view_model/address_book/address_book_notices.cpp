#include "view_model/address_book/address_book_notices.h"
