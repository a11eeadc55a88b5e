#pragma once

// An organization in the address book against the devserver's demo data: its panel as an administrator
// and as a member, the member page with each of its bottom bars, and the organization's settings.
class OrganizationPanelShots {
public:
    static void shootAll();
};
