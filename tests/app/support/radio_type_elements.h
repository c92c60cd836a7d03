// What a test finds on a radio type's pages through the notebook base that every supported type
// shares: the element of a class, whichever type's pages hold it.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "pages/radio_type_notebook.h"

namespace guitest {

// The element of class `Element` on `radio`'s pages; pages without one fail the test.
template <class Element>
Element& ElementOf(const RadioTypeNotebook& radio) {
  if (Element* element = radio.FindElement<Element>()) return *element;
  throw std::logic_error(std::string("the radio pages hold no ") + typeid(Element).name());
}

}  // namespace guitest
