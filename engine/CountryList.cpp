/*
 * Keeps the country names in one fixed list and hands it out in two forms: by reference in stored
 * order, or as a fresh sorted copy. Both draw on the same static list, so a name added there shows
 * up in both. The entry for no chosen country stands apart in the header and has to be added by
 * whoever shows the names.
 */
#include "CountryList.h"

#include <algorithm>

namespace game {

const QStringList& CountryList::names()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ runs this initialisation once, even when two threads arrive together.
    static const QStringList list = {
        "Afghanistan", "Albania", "Algeria", "Andorra", "Angola", "Antigua and Barbuda", "Arabia", "Argentina",
        "Armenia", "Australia", "Austria", "Azerbaijan", "Bahamas", "Bahrain", "Bangladesh", "Barbados",
        "Belarus", "Belgium", "Belize", "Benin", "Bhutan", "Bolivia", "Bosnia and Herzegovina", "Botswana",
        "Brazil", "Brunei", "Bulgaria", "Burkina", "Burma (Myanmar)", "Burundi", "Cambodia", "Cameroon", "Canada",
        "Cape", "Central African Republic", "Chad", "Chile", "China", "Colombia", "Comoros", "Congo",
        "Costa Rica", "Croatia", "Cuba", "Cyprus", "Czech Republic", "Darussalam", "Denmark", "Djibouti",
        "Dominica", "Dominican Republic", "East", "Ecuador", "Egypt", "England", "Equatorial Guinea", "Eritrea",
        "Estonia", "Ethiopia", "Faso", "Fiji", "Finland", "France", "Gabon", "Gambia", "Georgia", "Germany",
        "Ghana", "Great Britain", "Greece", "Grenada", "Guatemala", "Guinea", "Guinea-Bissau", "Guyana", "Haiti",
        "Honduras", "Hungary", "Iceland", "India", "Indonesia", "Iran", "Iraq", "Ireland", "Israel", "Italy",
        "Jamaica", "Japan", "Jordan", "Kazakhstan", "Kenya", "Kiribati", "Korea (North)", "Korea (South)",
        "Kosovo", "Kuwait", "Kyrgyzstan", "Laos", "Latvia", "Lebanon", "Leone", "Lesotho", "Liberia", "Libya",
        "Liechtenstein", "Lithuania", "Lucia Vincent", "Luxembourg", "Macedonia", "Madagascar", "Malawi",
        "Malaysia", "Maldives", "Mali", "Malta", "Marshall Islands", "Mauritania", "Mauritius", "Mexico",
        "Micronesia", "Moldova", "Monaco", "Mongolia", "Montenegro", "Morocco", "Mozambique", "Myanmar",
        "Namibia", "Nauru", "Nepal", "Netherlands", "Nevis", "New Zealand", "Nicaragua", "Niger", "Nigeria",
        "Northern Ireland", "Norway", "Oman", "Pakistan", "Palau", "Palestinian", "Panama", "Papua new Guinea",
        "Paraguay", "Peru", "Philippines", "Poland", "Portugal", "Qatar", "Romania", "Russia", "Rwanda",
        "Salvador", "Scotland", "Senegal", "Serbia", "Seychelles", "Sierra", "Singapore", "Slovakia", "Slovenia",
        "Solomon Islands", "Somalia", "South Africa", "Spain", "Sri Lanka", "Sudan", "Suriname", "Swaziland",
        "Sweden", "Switzerland", "Syria", "Taiwan", "Tajikistan", "Tanzania", "Thailand", "Timor", "Tobago",
        "Togo", "Tonga", "Trinidad", "Tunisia", "Turkey", "Turkmenistan", "Tuvalu", "Uganda", "Ukraine",
        "United Arab Emirates", "United Kingdom", "United States", "Uruguay", "Uzbekistan", "Vanuatu", "Vatican",
        "Venezuela", "Verde", "Vietnam", "Wales", "Western Sahara*", "Yemen", "Zaire", "Zambia", "Zimbabwe",
    };
    return list;
}

// Sorts anew on each call, so a caller that needs the result often does better to keep it. A name
// that begins another comes first, as "Niger" before "Nigeria".
QStringList CountryList::sorted()
{
    // A copy, because std::sort works in place: the non-const begin() detaches it from the shared
    // data and leaves the static list as it was.
    QStringList list = names();
    // QString's operator< compares UTF-16 code units, which is the order wanted here.
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace game
