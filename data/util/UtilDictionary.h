// OrderedDictionary for the general utilities: the common library's insertion-ordered map, the order
// the dictionary shuffle and builders rely on.
#pragma once

#include "core/collections/OrderedDictionary.h"

template <class TKey, class TValue>
using OrderedDictionary = Orvek::Common::OrderedDictionary<TKey, TValue>;
